/*
 * Wraps an item model in a tester whose failed checks come out as Qt warnings.
 */
#include "modelcheck.h"

namespace velmotest {

std::unique_ptr<QAbstractItemModelTester> checkModel(QAbstractItemModel *model)
{
    return std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

} // namespace velmotest
