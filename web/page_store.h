// The record on the page: the browser's storage, reached through the page's script. The text
// kept there is read once, before the game starts, and handed in.
#pragma once

#include "record/record_store.h"

#include <optional>
#include <string>

namespace web {

class PageStore final : public record::RecordStore {
  public:
    // `kept`: a record to start on (one the player loaded); without one, the record the
    // browser keeps, read from its storage.
    explicit PageStore(std::optional<std::string> kept) : kept_(std::move(kept)) {}

    record::Record load() override;
    // The record the player loaded, as it was loaded, becomes the one the browser keeps.
    void keepLoaded() {
        if (kept_) {
            save(*kept_);
        }
    }
    void save(const std::string& bytes) override;

  private:
    std::optional<std::string> kept_;
};

} // namespace web
