// The record on the page.
#include "web/page_store.h"

#include "record/record_text.h"
#include "web/page_calls.h"

#include <string>

namespace web {

record::Record PageStore::load() {
    if (kept_) {
        return record::parseRecord(*kept_);
    }
    // As the desktop reads its file: one byte past the most the reader takes tells a record
    // that goes on. The page copies only that head, however long the stored value is.
    std::string head(record::kMaxRecordBytes + 1, '\0');
    const int length =
        qv_page_read_record(record::kRecordFileName, head.data(), static_cast<int>(head.size()));
    if (length < 0) {
        return record::Record{};
    }
    head.resize(static_cast<std::size_t>(length));
    return record::parseRecord(head);
}

void PageStore::save(const std::string& bytes) {
    // A refused save is told to the player by the page, once; the game goes on.
    qv_page_save_record(record::kRecordFileName, bytes.c_str());
}

} // namespace web
