#include "platform/core/JsonReader.h"

#include <vector>

namespace tv {

namespace {

using nlohmann::json;

// Builds the document as the library's own DOM parser does, and knows the path to the value being read, so that a
// fault can name its place. Never throws: every fault becomes `error`.
class PlacedParser {
 public:
  PlacedParser(json& root, std::string_view file) : root_(root), file_(file) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool v) { return Add(v); }
  bool number_integer(json::number_integer_t v) { return Add(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Add(v); }
  bool number_float(json::number_float_t v, const json::string_t&) { return Add(v); }
  bool string(json::string_t& v) { return Add(std::move(v)); }
  bool binary(json::binary_t& v) { return Add(json::binary(std::move(v))); }
  bool start_object(std::size_t) { return Open(json::value_t::object); }
  bool key(json::string_t& k) {
    // The key lives on in the object's map node, so the path can point at it instead of copying it.
    auto [it, _] = frames_.back().value->get_ref<json::object_t&>().emplace(std::move(k), nullptr);
    frames_.back().key = &it->first;
    slot_ = &it->second;
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(json::value_t::array); }
  bool end_array() { return Close(); }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
    if (!error.empty()) return false;
    if (ex.id == 406) {  // a number beyond double range
      error = file_ + ": " + Path() + ": number out of range: '" + token + "' (at byte " + std::to_string(position) + ")";
    } else {
      error = file_ + ": malformed JSON at byte " + std::to_string(position) + ": " + ex.what();
    }
    return false;
  }

  std::string error;

 private:
  struct Frame {
    json* value;
    const std::string* key = nullptr;  // objects: the key being read
  };
  // Puts `v` where the next value goes: the root, the end of the open array, or the slot of the last key.
  template <class V>
  json* Place(V&& v) {
    if (frames_.empty()) return &(root_ = json(std::forward<V>(v)));
    json* parent = frames_.back().value;
    if (parent->is_array()) {
      auto& list = parent->get_ref<json::array_t&>();
      list.emplace_back(std::forward<V>(v));
      return &list.back();
    }
    *slot_ = json(std::forward<V>(v));
    return slot_;
  }
  template <class V>
  bool Add(V&& v) {
    Place(std::forward<V>(v));
    return true;
  }
  bool Open(json::value_t type) {
    if (static_cast<int>(frames_.size()) >= JsonReader::kMaxNesting) {
      error = file_ + ": " + Path() + ": nested deeper than " + std::to_string(JsonReader::kMaxNesting) + " levels";
      return false;
    }
    json* made = Place(type);
    frames_.push_back(Frame{made, nullptr});
    return true;
  }
  bool Close() {
    frames_.pop_back();
    return true;
  }
  // The path of the value about to be read: the open containers' current elements (an array's last element, an
  // object's last key), then the next element of the innermost one.
  std::string Path() const {
    std::string p;
    for (size_t i = 0; i < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      const bool innermost = i + 1 == frames_.size();
      if (f.value->is_array()) {
        const size_t n = f.value->size();
        if (!innermost && n == 0) break;
        p += "/" + std::to_string(innermost ? n : n - 1);
      } else {
        if (!f.key) break;
        p += "/" + *f.key;
      }
    }
    return p.empty() ? "/" : p;
  }

  json& root_;
  std::string file_;
  std::vector<Frame> frames_;
  json* slot_ = nullptr;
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
