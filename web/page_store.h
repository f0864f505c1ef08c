// The record on the page: the browser's storage, reached through the page's script. The text
// kept there is read once, before the game starts, and handed in.
#pragma once

#include "record/record_store.h"

#include <optional>
#include <string>

namespace web {

class PageStore final : public record::RecordStore {
  public:
    // `kept`: the text the browser kept, or nothing when it keeps none (a first run, or
    // storage refused).
    explicit PageStore(std::optional<std::string> kept) : kept_(std::move(kept)) {}

    record::Record load() override;
    void save(const std::string& bytes) override;

  private:
    std::optional<std::string> kept_;
};

} // namespace web
