// The wire forms: every value's encoding, its limits, and the malformed forms the reader refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/net/NetCodec.h"

namespace tv {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(NetCodec, IntsArePackedSevenBitsAByteLowFirstInTheShortestForm) {
  struct Case {
    uint32_t value;
    Bytes bytes;
  } cases[] = {
      {0, {0x00}},
      {1, {0x01}},
      {127, {0x7F}},
      {128, {0x80, 0x01}},
      {300, {0xAC, 0x02}},
      {16383, {0xFF, 0x7F}},
      {16384, {0x80, 0x80, 0x01}},
      {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
  };
  for (const auto& c : cases) {
    NetWriter w;
    w.Int(c.value);
    EXPECT_EQ(w.bytes(), c.bytes) << "value " << c.value;
    NetReader r(w.bytes());
    uint32_t back = 7;
    EXPECT_TRUE(r.Int(back) && r.ExpectEnd()) << "value " << c.value;
    EXPECT_EQ(back, c.value);
  }
  NetWriter neg;  // an int travels as its 32 bits unsigned
  neg.Int(static_cast<uint32_t>(-1));
  EXPECT_EQ(neg.size(), 5u);
}

TEST(NetCodec, ValuesTakeTheirDocumentedForms) {
  NetWriter w;
  w.Float(1.0f);
  w.Bool(true);
  w.Bool(false);
  w.String("héllo");
  w.Vector({1, 2, 3});
  w.Rotation(glm::quat(4, 1, 2, 3));  // w first in glm; x, y, z, w on the wire
  w.Colour({0.5f, 0.25f, 0, 1});
  const Bytes& b = w.bytes();
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{0x00, 0x00, 0x80, 0x3F}));  // binary32 little-endian
  EXPECT_EQ(b[4], 1);
  EXPECT_EQ(b[5], 0);
  EXPECT_EQ(b[6], 6);  // byte length of the UTF-8
  NetReader r(b);
  float f;
  bool t, u;
  std::string s;
  glm::vec3 v;
  glm::quat q;
  glm::vec4 c;
  ASSERT_TRUE(r.Float(f) && r.Bool(t) && r.Bool(u) && r.String(s) && r.Vector(v) && r.Rotation(q) && r.Colour(c) && r.ExpectEnd())
      << r.error();
  EXPECT_EQ(f, 1.0f);
  EXPECT_TRUE(t);
  EXPECT_FALSE(u);
  EXPECT_EQ(s, "héllo");
  EXPECT_EQ(v, glm::vec3(1, 2, 3));
  EXPECT_EQ(q.x, 1);
  EXPECT_EQ(q.w, 4);
  EXPECT_EQ(c, glm::vec4(0.5f, 0.25f, 0, 1));
  EXPECT_EQ(b.size(), 4u + 2 + 7 + 12 + 16 + 16);
}

TEST(NetCodec, StringsStopAt256BytesOnACharacterBoundary) {
  NetWriter w;
  w.String(std::string(255, 'a') + "é");  // 257 bytes: the two-byte character does not fit
  NetReader r(w.bytes());
  std::string s;
  ASSERT_TRUE(r.String(s) && r.ExpectEnd());
  EXPECT_EQ(s, std::string(255, 'a'));
  NetWriter exact;
  exact.String(std::string(256, 'b'));
  NetReader r2(exact.bytes());
  ASSERT_TRUE(r2.String(s));
  EXPECT_EQ(s.size(), 256u);
}

TEST(NetCodec, MalformedFormsAreRefusedWithTheirReason) {
  enum What { Int, Bool, Float, String, IntThenEnd };
  struct Case {
    const char* name;
    What what;
    Bytes bytes;
    const char* reason;
  } cases[] = {
      {"empty int", Int, {}, "truncated"},
      {"int cut short", Int, {0x80}, "truncated"},
      {"int with a zero last byte", Int, {0x80, 0x00}, "overlong int"},
      {"int over 32 bits", Int, {0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, "overlong int"},
      {"int over 5 bytes", Int, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "overlong int"},
      {"bool 2", Bool, {0x02}, "bool not 0 or 1"},
      {"float cut short", Float, {0x00, 0x00, 0x80}, "truncated"},
      {"NaN", Float, {0x00, 0x00, 0xC0, 0x7F}, "non-finite float"},
      {"infinity", Float, {0x00, 0x00, 0x80, 0x7F}, "non-finite float"},
      {"string longer than its bytes", String, {0x03, 'a', 'b'}, "truncated"},
      {"string over 256 bytes", String, {0x81, 0x02}, "string too long"},
      {"string not UTF-8", String, {0x02, 0xC3, 0x28}, "string not UTF-8"},
      {"overlong UTF-8", String, {0x02, 0xC0, 0x80}, "string not UTF-8"},
      {"UTF-8 surrogate", String, {0x03, 0xED, 0xA0, 0x80}, "string not UTF-8"},
      {"trailing bytes", IntThenEnd, {0x01, 0x02}, "trailing bytes"},
  };
  for (const auto& c : cases) {
    NetReader r(c.bytes);
    uint32_t i;
    bool b;
    float f;
    std::string s;
    bool ok = false;
    switch (c.what) {
      case Int: ok = r.Int(i); break;
      case Bool: ok = r.Bool(b); break;
      case Float: ok = r.Float(f); break;
      case String: ok = r.String(s); break;
      case IntThenEnd: ok = r.Int(i) && r.ExpectEnd(); break;
    }
    EXPECT_FALSE(ok) << c.name;
    ASSERT_NE(r.error(), nullptr) << c.name;
    EXPECT_STREQ(r.error(), c.reason) << c.name;
    EXPECT_FALSE(r.Byte(*reinterpret_cast<uint8_t*>(&i))) << c.name << ": a failure sticks";
  }
}

}  // namespace
}  // namespace tv
