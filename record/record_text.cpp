// Reading and writing the twelve values of the record file as text.
#include "record_text.h"

#include <algorithm>

namespace record {
namespace {

// Walks the head of the text one item at a time, without copying it.
class ItemReader {
  public:
    explicit ItemReader(std::string_view bytes)
        : bytes_(bytes.substr(0, std::min(bytes.size(), kMaxRecordBytes))),
          goesOn_(bytes.size() > kMaxRecordBytes && !isTerminator(bytes[kMaxRecordBytes])) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }

    // The next item as a whole number, or empty when it is blank, not a plain number
    // (digits only, optionally followed by blanks) or cut by the cap: "123" that straddles
    // it would otherwise read as 12. The item's terminator is consumed.
    std::optional<int> nextNumber() {
        skipBlanks();
        blank_ = true;
        int digits = 0;      // every digit of the item
        int significant = 0; // its digits after any leading zeros
        int value = 0;
        bool number = true;
        bool trailing = false; // blanks seen after the digits
        while (!atEnd()) {
            const char c = bytes_[pos_];
            if (isTerminator(c)) {
                break;
            }
            ++pos_;
            blank_ = false;
            if (c >= '0' && c <= '9' && !trailing) {
                ++digits;
                // Leading zeros add nothing: "0000000005" is 5, only the value's own
                // digits count against the cap.
                if (value == 0 && c == '0') {
                    continue;
                }
                if (++significant > kMaxItemDigits) {
                    number = false;
                } else {
                    value = value * 10 + (c - '0');
                }
            } else if (isBlank(c) && digits > 0) {
                trailing = true;
            } else {
                number = false;
            }
        }
        if (atEnd() && goesOn_) {
            blank_ = false; // cut, whatever its head holds
            return std::nullopt;
        }
        skipTerminator();
        if (!number || digits == 0) {
            return std::nullopt;
        }
        return value;
    }

    // Whether the last item read held nothing but blanks.
    bool lastWasBlank() const { return blank_; }

  private:
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    static bool isTerminator(char c) { return c == ',' || c == '\r' || c == '\n'; }

    void skipBlanks() {
        while (!atEnd() && isBlank(bytes_[pos_])) {
            ++pos_;
        }
    }

    // A comma, CR LF, LF alone or CR alone.
    void skipTerminator() {
        if (atEnd()) {
            return;
        }
        const char c = bytes_[pos_++];
        if (c == '\r' && !atEnd() && bytes_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view bytes_;
    // The text goes on past the cap within the item that reaches it.
    bool goesOn_;
    std::size_t pos_ = 0;
    bool blank_ = true;
};

std::optional<int> within(std::optional<int> value, int low, int high) {
    if (value && (*value < low || *value > high)) {
        return std::nullopt;
    }
    return value;
}

void appendLine(std::string& out, std::optional<int> value) {
    if (value) {
        out += std::to_string(*value);
    }
    out += "\r\n";
}

} // namespace

Record parseRecord(std::string_view bytes) {
    std::vector<int> rejected;
    return parseRecord(bytes, rejected);
}

Record parseRecord(std::string_view bytes, std::vector<int>& rejected) {
    rejected.clear();
    ItemReader reader(bytes);
    int item = 0;
    // Content that was there but is not a value the game writes counts as empty.
    const auto take = [&](std::optional<int> value) {
        ++item;
        if (!value && !reader.lastWasBlank()) {
            rejected.push_back(item);
        }
        return value;
    };
    Record r;
    if (reader.atEnd()) {
        return r;
    }
    // Any whole number is a position; the history settles one outside 1..10 to slot 1.
    r.historyPos = take(reader.nextNumber());
    for (auto& slot : r.history) {
        if (reader.atEnd()) {
            return r;
        }
        slot = take(within(reader.nextNumber(), 0, logic::kGameSeconds));
    }
    if (!reader.atEnd()) {
        r.tileSet = take(within(reader.nextNumber(), 0, logic::kTileSets - 1));
    }
    return r;
}

std::string formatRecord(int historyPos, const std::array<int, logic::kHistorySize>& history,
                         std::optional<int> tileSet) {
    std::string out;
    out.reserve(64);
    appendLine(out, historyPos);
    for (const int score : history) {
        appendLine(out, score);
    }
    appendLine(out, tileSet);
    return out;
}

} // namespace record
