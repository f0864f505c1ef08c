// The record on the page.
#include "web/page_store.h"

#include "web/page_calls.h"

namespace web {

record::Record PageStore::load() {
    return kept_ ? record::parseRecord(*kept_) : record::Record{};
}

void PageStore::save(const std::string& bytes) {
    // A refused save is told to the player by the page, once; the game goes on.
    qv_page_save_record(bytes.c_str());
}

} // namespace web
