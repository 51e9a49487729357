// A table node over a codec model that holds a table's version-0 layout
// only ('COLR', 'CPAL'). A table of a later version is shown read-only from
// its version-0 part and always written back as read: converting it would
// drop everything the model does not hold.
#pragma once
#include "qzynffotftabnode.h"

template <class T, int16_t (*Read)(const uint8_t *, T **, uint32_t), int16_t (*Write)(const T *, uint8_t **, uint32_t *),
          void (*Free)(T **)>
class QZYNffOTFVersion0Table : public QZYNffOTFExtTable
{
public:
    QZYNffOTFVersion0Table(QZYNffNode *parent, const char *name, int access)
        : QZYNffOTFExtTable(parent, name, access), m_givenAccess(access)
    {
    }
    ~QZYNffOTFVersion0Table() override { Free(&m_model); }

    void *intern() override { return m_model; }
    T *model() const { return m_model; }
    // True while a table of a later version is shown: read-only, kept as read.
    bool keptAsRead() const { return m_model && m_model->version > 0; }

    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override
    {
        releaseIntern();
        T *model = nullptr;
        if (const int16_t st = Read(bytes, &model, length)) {
            if (!TTFailed(st)) // a warning's model (a failed read holds nothing)
                Free(&model);
            return st;
        }
        if (model->version > 0) {
            // The raw base releases first, so the model is set only after it.
            if (const int16_t st = QZYNffOTFExtTable::ExtInt(bytes, length)) {
                Free(&model);
                return st;
            }
            m_access = 1;
        }
        m_model = model;
        return 0;
    }
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override
    {
        if (keptAsRead()) {
            m_keptAsRead = true;
            return QZYNffOTFExtTable::IntExt(bytes, length);
        }
        *bytes = nullptr;
        *length = 0;
        return Write(m_model, bytes, length);
    }
    void releaseIntern() override
    {
        Free(&m_model);
        QZYNffOTFExtTable::releaseIntern();
        m_access = m_givenAccess;
    }

protected:
    T *m_model = nullptr;
    int m_givenAccess;
};
