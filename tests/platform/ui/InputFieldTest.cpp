// InputField: a tap focuses it, typed text goes in within its limits, Backspace and Return edit and end.
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace tv::testing {
namespace {

class InputFieldTest : public UiFixture {
 protected:
  // Builds a field covering x 100 to 400 and y 100 to 150 on a canvas of its own. The image gives
  // taps something to hit, and the Text child exists before the InputField is added.
  InputField* MakeField(InputValidation validation = InputValidation::None, int limit = 0) {
    GameObject* canvas = MakeCanvas();
    GameObject* go = MakeRect(canvas, "Field", {100, 100}, {300, 50});
    go->AddComponent<Image>();
    MakeRect(go, "Text", {0, 0}, {300, 50})->AddComponent<Text>();
    auto* f = go->AddComponent<InputField>();
    f->validation = validation;
    f->characterLimit = limit;
    engine.Step();
    return f;
  }
  void Type(std::string_view s) {
    InputFeed::Text(s);
    engine.Step();
  }
  // Press and release fall in separate frames, so the key is seen going down once and then up.
  void Press(KeyCode k) {
    InputFeed::Key(k, true);
    engine.Step();
    InputFeed::Key(k, false);
    engine.Step();
  }
};

TEST_F(InputFieldTest, TypingGoesInOnlyWhileItHasTheFocus) {
  InputField* f = MakeField();
  // Text that arrives without focus is dropped, not kept for later: the field holds only what
  // follows the tap.
  Type("lost");
  EXPECT_EQ(f->text, "");
  Tap({200, 125});
  EXPECT_TRUE(f->isFocused());
  Type("10.0.");
  Type("0.2");
  EXPECT_EQ(f->text, "10.0.0.2");
  EXPECT_NE(f->textComponent->text.find("10.0.0.2"), std::string::npos) << "its label shows it";
}

TEST_F(InputFieldTest, WhatMayBeTypedFollowsTheValidationAndTheLimit) {
  // Integer keeps digits only, so the minus and the dot go too. The limit counts characters, not
  // bytes: 3 keeps three Japanese characters, nine bytes in UTF-8. With limit 0 the text still
  // stops at 256.
  struct Case {
    InputValidation validation;
    int limit;
    std::string typed;
    std::string kept;
  } cases[] = {
      {InputValidation::None, 0, "héllo 世界", "héllo 世界"},
      {InputValidation::Integer, 0, "7a7-7.7", "7777"},
      {InputValidation::Integer, 5, "1234567", "12345"},
      {InputValidation::None, 3, "日本語です", "日本語"},
      {InputValidation::None, 0, std::string(300, 'x'), std::string(256, 'x')},
  };
  for (const auto& c : cases) {
    InputField* f = MakeField(c.validation, c.limit);
    f->ActivateInputField();
    Type(c.typed);
    EXPECT_EQ(f->text, c.kept) << "typed " << c.typed;
    // Destroys the whole canvas, so the next case's field does not share the screen with this one;
    // f is not used after this.
    Object::Destroy(f->gameObject()->transform()->parent()->gameObject());
    engine.Step();
  }
}

TEST_F(InputFieldTest, BackspaceTakesOffOneCharacterAndReturnEndsTheEdit) {
  InputField* f = MakeField();
  int ends = 0;
  f->onEndEdit.AddListener([&] { ++ends; });
  f->text = "7777é";
  f->ActivateInputField();
  engine.Step();
  Press(KeyCode::Backspace);
  EXPECT_EQ(f->text, "7777") << "the whole two-byte character";
  Press(KeyCode::Return);
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ends, 1);
  Type("8");
  EXPECT_EQ(f->text, "7777");
}

}  // namespace
}  // namespace tv::testing
