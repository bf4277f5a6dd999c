/*
 * Turns values into bytes and back for network messages. The writer appends to a growing buffer,
 * while the reader walks a span it does not own and checks each value before handing it out.
 * Composite values are built from the float and packed int forms, and the two NetArg functions at
 * the end pick the form by type. Both sides must handle values in the same order, since no type
 * tags are written.
 */
#include "platform/net/NetCodec.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace tv {

const char* NetTypeName(NetType t) {
  switch (t) {
    case NetType::Float: return "float";
    case NetType::Int: return "int";
    case NetType::Bool: return "bool";
    case NetType::String: return "string";
    case NetType::Vector: return "vector";
    case NetType::Rotation: return "rotation";
    case NetType::Colour: return "colour";
    case NetType::Object: return "object";
    case NetType::Id: return "network id";
  }
  return "?";
}

// The variant's index is used directly as the enum value, so NetArg's alternatives and NetType's
// entries must stay in the same order.
NetType NetTypeOf(const NetArg& a) { return static_cast<NetType>(a.index()); }

// ---- writer --------------------------------------------------------------------------------------------------

void NetWriter::Float(float v) {
  // Shifting the bits out makes the byte order independent of the machine: 1.0f is 0x3F800000 and
  // goes out as 00 00 80 3F.
  const uint32_t bits = std::bit_cast<uint32_t>(v);
  const uint8_t b[4] = {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
  bytes_.insert(bytes_.end(), b, b + 4);
}

void NetWriter::Int(uint32_t v) {
  // Each pass emits the low 7 bits with the high bit set. 300 gives AC, then 02; zero skips the
  // loop and still takes one byte.
  while (v >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(v));
}

void NetWriter::String(std::string_view s) {
  if (s.size() > kMaxStringBytes) {
    // s[cut] is the first byte dropped. If it is a continuation byte, the cut would split a
    // character, so it moves back to that character's lead byte. A two-byte character at 255 and
    // 256 leaves 255 bytes.
    size_t cut = kMaxStringBytes;
    while (cut > 0 && (static_cast<uint8_t>(s[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    s = s.substr(0, cut);
  }
  Int(static_cast<uint32_t>(s.size()));
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void NetWriter::Vector(const glm::vec3& v) {
  Float(v.x), Float(v.y), Float(v.z);
}
void NetWriter::Rotation(const glm::quat& q) {
  Float(q.x), Float(q.y), Float(q.z), Float(q.w);
}
void NetWriter::Colour(const glm::vec4& c) {
  Float(c.r), Float(c.g), Float(c.b), Float(c.a);
}

// ---- reader --------------------------------------------------------------------------------------------------

bool NetReader::Byte(uint8_t& out) {
  if (error_) return false;
  if (pos_ >= data_.size()) return Fail("truncated");
  out = data_[pos_++];
  return true;
}

bool NetReader::Float(float& out) {
  if (error_) return false;
  // The subtraction cannot wrap, because pos_ only advances over bytes already known to exist.
  if (data_.size() - pos_ < 4) return Fail("truncated");
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= uint32_t(data_[pos_ + i]) << (8 * i);
  const float v = std::bit_cast<float>(bits);
  // Refused before pos_ and out change, so the caller's value stays as it was.
  if (!std::isfinite(v)) return Fail("non-finite float");
  pos_ += 4;
  out = v;
  return true;
}

bool NetReader::Int(uint32_t& out) {
  if (error_) return false;
  uint32_t v = 0;
  for (int i = 0; i < 5; ++i) {
    if (pos_ >= data_.size()) return Fail("truncated");
    const uint8_t b = data_[pos_++];
    // Four bytes carry 28 bits, so the fifth may add only 4. This also refuses a fifth byte with
    // its continuation bit set.
    if (i == 4 && b > 0x0F) return Fail("overlong int");  // more than 32 bits
    v |= uint32_t(b & 0x7F) << (7 * i);
    if (!(b & 0x80)) {
      // A last byte of 0 adds nothing: 80 00 would be a second spelling of 0. Refusing it leaves
      // each number exactly one encoding.
      if (i > 0 && b == 0) return Fail("overlong int");  // a shorter form exists
      out = v;
      return true;
    }
  }
  return Fail("overlong int");
}

bool NetReader::Bool(bool& out) {
  uint8_t b = 0;
  if (!Byte(b)) return false;
  if (b > 1) return Fail("bool not 0 or 1");
  out = b == 1;
  return true;
}

bool NetReader::String(std::string& out) {
  uint32_t n = 0;
  if (!Int(n)) return false;
  // The length comes from the message, so it is checked against the cap and the remaining bytes
  // before anything is copied.
  if (n > kMaxStringBytes) return Fail("string too long");
  if (data_.size() - pos_ < n) return Fail("truncated");
  std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
  if (!IsValidUtf8(s)) return Fail("string not UTF-8");
  pos_ += n;
  out = std::move(s);
  return true;
}

// Checks the size for all n floats at once and advances only when each is finite. A failure can
// leave out partly filled, which is why the callers read into a local array first.
bool NetReader::Floats(float* out, int n) {
  if (error_) return false;
  if (data_.size() - pos_ < size_t(4 * n)) return Fail("truncated");
  for (int i = 0; i < n; ++i) {
    const uint8_t* p = data_.data() + pos_ + 4 * i;
    const uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    out[i] = std::bit_cast<float>(bits);
    if (!std::isfinite(out[i])) return Fail("non-finite float");
  }
  pos_ += 4 * n;
  return true;
}

bool NetReader::Vector(glm::vec3& out) {
  float f[3];
  if (!Floats(f, 3)) return false;
  out = {f[0], f[1], f[2]};
  return true;
}
bool NetReader::Rotation(glm::quat& out) {
  float f[4];
  if (!Floats(f, 4)) return false;
  out = glm::quat(f[3], f[0], f[1], f[2]);  // glm takes w first
  return true;
}
bool NetReader::Colour(glm::vec4& out) {
  float f[4];
  if (!Floats(f, 4)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

bool NetReader::ExpectEnd() {
  if (error_) return false;
  if (pos_ != data_.size()) return Fail("trailing bytes");
  return true;
}

void WriteNetArg(NetWriter& w, const NetArg& a, uint32_t objectId) {
  switch (NetTypeOf(a)) {
    case NetType::Float: w.Float(std::get<float>(a)); break;
    // Negative ints keep their bit pattern: -1 becomes 0xFFFFFFFF and takes five bytes. ReadNetArg
    // casts it back.
    case NetType::Int: w.Int(static_cast<uint32_t>(std::get<int>(a))); break;
    case NetType::Bool: w.Bool(std::get<bool>(a)); break;
    case NetType::String: w.String(std::get<std::string>(a)); break;
    case NetType::Vector: w.Vector(std::get<glm::vec3>(a)); break;
    case NetType::Rotation: w.Rotation(std::get<glm::quat>(a)); break;
    case NetType::Colour: w.Colour(std::get<glm::vec4>(a)); break;
    // The pointer inside the argument is not looked at; the caller must pass the matching id, or 0
    // goes out.
    case NetType::Object: w.Int(objectId); break;
    case NetType::Id: w.Int(std::get<NetId>(a).value); break;
  }
}

// On failure out is left unchanged, since each case reads into a local first.
bool ReadNetArg(NetReader& r, NetType t, NetArg& out, uint32_t* objectId) {
  switch (t) {
    case NetType::Float: { float v; if (!r.Float(v)) return false; out = v; return true; }
    case NetType::Int: { uint32_t v; if (!r.Int(v)) return false; out = static_cast<int>(v); return true; }
    case NetType::Bool: { bool v; if (!r.Bool(v)) return false; out = v; return true; }
    case NetType::String: { std::string v; if (!r.String(v)) return false; out = std::move(v); return true; }
    case NetType::Vector: { glm::vec3 v; if (!r.Vector(v)) return false; out = v; return true; }
    case NetType::Rotation: { glm::quat v; if (!r.Rotation(v)) return false; out = v; return true; }
    case NetType::Colour: { glm::vec4 v; if (!r.Colour(v)) return false; out = v; return true; }
    case NetType::Object: {
      uint32_t v;
      if (!r.Int(v)) return false;
      if (objectId) *objectId = v;
      // The id is not resolved here. The null still gives out the object alternative, so NetTypeOf
      // reports the right type.
      out = static_cast<GameObject*>(nullptr);
      return true;
    }
    case NetType::Id: { uint32_t v; if (!r.Int(v)) return false; out = NetId{v}; return true; }
  }
  return false;
}

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const uint8_t c = static_cast<uint8_t>(s[i]);
    int extra;
    uint32_t cp;
    // The lead byte tells how many continuation bytes follow. A stray continuation byte (80 to BF)
    // or anything from F8 up matches no case and is refused.
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // i + extra is the index of the character's last byte, which must lie inside the string.
    if (i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const uint8_t cc = static_cast<uint8_t>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      // Each continuation byte adds 6 bits: C3 A9 starts as 3 and becomes 0xE9.
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // kMin holds the smallest code point that needs that many extra bytes, so C0 80, which decodes
    // to 0, is refused as overlong.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace tv
