#pragma once
// The wire forms of every value the network layer carries, and a writer and a strict reader for them.
//   float   binary32, little-endian
//   int     its 32 bits as unsigned, 7 bits a byte, low bits first, high bit = more follows; shortest form, <= 5 bytes
//   bool    one byte, 1 or 0
//   string  packed length, then that many bytes of UTF-8 (at most kMaxStringBytes)
//   vector  x, y, z floats; rotation x, y, z, w; colour r, g, b, a
//   object, network id   the packed network id (0 = none)
// The reader refuses anything that is not exactly one of these forms: a value read past the end, an overlong or
// non-shortest int, a bool other than 0/1, a non-finite float, a string that is too long or not UTF-8.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tv {

class GameObject;

inline constexpr size_t kMaxStringBytes = 256;

/// A networked object's id as a plain value (the receiving side resolves it itself).
struct NetId {
  uint32_t value = 0;
  bool operator==(const NetId&) const = default;
};

/// The parameter and field types a message may carry.
enum class NetType : uint8_t { Float, Int, Bool, String, Vector, Rotation, Colour, Object, Id };
const char* NetTypeName(NetType t);

/// One value in a message. `GameObject*` is an object: sent as its network id, received as the local copy (or null).
using NetArg = std::variant<float, int, bool, std::string, glm::vec3, glm::quat, glm::vec4, GameObject*, NetId>;
NetType NetTypeOf(const NetArg& a);

class NetWriter {
 public:
  void Float(float v);
  void Int(uint32_t v);
  void Bool(bool v) { bytes_.push_back(v ? 1 : 0); }
  /// Longer strings are cut at kMaxStringBytes (on a character boundary).
  void String(std::string_view s);
  void Vector(const glm::vec3& v);
  void Rotation(const glm::quat& q);
  void Colour(const glm::vec4& c);
  void Byte(uint8_t b) { bytes_.push_back(b); }
  void Bytes(std::span<const uint8_t> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }

  std::vector<uint8_t>& bytes() { return bytes_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }
  void Clear() { bytes_.clear(); }

 private:
  std::vector<uint8_t> bytes_;
};

/// Reads values in order; the first failure sticks (every later read fails too) and names the reason.
class NetReader {
 public:
  explicit NetReader(std::span<const uint8_t> data) : data_(data) {}

  bool Float(float& out);
  bool Int(uint32_t& out);
  bool Bool(bool& out);
  bool String(std::string& out);
  bool Vector(glm::vec3& out);
  bool Rotation(glm::quat& out);
  bool Colour(glm::vec4& out);
  bool Byte(uint8_t& out);

  bool ok() const { return error_ == nullptr; }
  /// Why the first read failed ("truncated", "overlong int", ...), or null.
  const char* error() const { return error_; }
  bool AtEnd() const { return pos_ == data_.size(); }
  size_t remaining() const { return data_.size() - pos_; }
  size_t position() const { return pos_; }
  /// Fails with `reason` unless every byte was read.
  bool ExpectEnd();
  bool Fail(const char* reason) {
    if (!error_) error_ = reason;
    return false;
  }

 private:
  bool Floats(float* out, int n);
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  const char* error_ = nullptr;
};

/// Writes `a` in its wire form; an object goes as `objectId` (its holder knows the id).
void WriteNetArg(NetWriter& w, const NetArg& a, uint32_t objectId = 0);
/// Reads one value of type `t`; an object is read as its id into `objectId` (when given) and `out` holds null.
bool ReadNetArg(NetReader& r, NetType t, NetArg& out, uint32_t* objectId = nullptr);

/// True when `s` is well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
bool IsValidUtf8(std::string_view s);

}  // namespace tv
