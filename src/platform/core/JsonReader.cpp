#include "platform/core/JsonReader.h"

#include <vector>

namespace tv {

namespace {

using nlohmann::json;

// Builds the document like the library's own DOM parser and keeps the path to the value being read, so that a
// fault can name its place. Never throws: every fault becomes `error`.
class PlacedParser {
 public:
  PlacedParser(json& root, std::string_view file) : dom_(root, /*allow_exceptions=*/false), file_(file) {}

  bool null() { return Value() && dom_.null(); }
  bool boolean(bool v) { return Value() && dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return Value() && dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) { return Value() && dom_.number_float(v, s); }
  bool string(json::string_t& v) { return Value() && dom_.string(v); }
  bool binary(json::binary_t& v) { return Value() && dom_.binary(v); }
  bool start_object(std::size_t n) { return Value() && Open(false) && dom_.start_object(n); }
  bool key(json::string_t& k) {
    frames_.back().key = k;
    return dom_.key(k);
  }
  bool end_object() { return Close() && dom_.end_object(); }
  bool start_array(std::size_t n) { return Value() && Open(true) && dom_.start_array(n); }
  bool end_array() { return Close() && dom_.end_array(); }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
    if (error.empty()) {
      if (ex.id == 406) {  // a number beyond double range
        // The failing number is the value about to be added at the current place.
        Value();
        error = file_ + ": " + Path() + ": number out of range: '" + token + "' (at byte " + std::to_string(position) + ")";
      } else {
        error = file_ + ": malformed JSON at byte " + std::to_string(position) + ": " + ex.what();
      }
    }
    return dom_.parse_error(position, token, ex);
  }

  std::string error;

 private:
  struct Frame {
    bool array;
    long index = -1;  // arrays: index of the current element
    std::string key;  // objects: the current key
  };
  // Called before each value: moves an array's index on.
  bool Value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return true;
  }
  bool Open(bool array) {
    if (static_cast<int>(frames_.size()) >= JsonReader::kMaxNesting) {
      error = file_ + ": " + Path() + ": nested deeper than " + std::to_string(JsonReader::kMaxNesting) + " levels";
      return false;
    }
    frames_.push_back(Frame{array, -1, {}});
    return true;
  }
  bool Close() {
    frames_.pop_back();
    return true;
  }
  std::string Path() const {
    std::string p;
    for (const Frame& f : frames_) {
      if (f.array && f.index < 0) break;
      p += "/";
      p += f.array ? std::to_string(f.index) : f.key;
    }
    return p.empty() ? "/" : p;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  std::string file_;
  std::vector<Frame> frames_;
};

}  // namespace

std::optional<json> JsonReader::Parse(std::string_view text, std::string_view file, std::string& error) {
  json root;
  PlacedParser parser(root, file);
  bool ok = false;
  try {
    ok = json::sax_parse(text.begin(), text.end(), &parser);
  } catch (const std::exception& e) {  // allocation failures and anything the library still throws
    if (parser.error.empty()) parser.error = std::string(file) + ": unreadable JSON: " + e.what();
  }
  if (ok && parser.error.empty()) return root;
  error = parser.error.empty() ? std::string(file) + ": malformed JSON" : parser.error;
  return std::nullopt;
}

}  // namespace tv
