// Item models under QAbstractItemModelTester: its checks run when the tester
// is made and again on every change the model announces, for as long as the
// tester lives. A failed check is a "FAIL! ..." warning, which the Qt test
// main turns into a failure of the running test.
#pragma once
#include <QAbstractItemModelTester>
#include <memory>

namespace velmotest {

std::unique_ptr<QAbstractItemModelTester> checkModel(QAbstractItemModel *model);

} // namespace velmotest
