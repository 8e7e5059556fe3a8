/*
 * Drives the answer input field through its own methods, simulated key presses and taps, and
 * checks the text, the caret, the focus and the validate button that result. Characters go in one
 * at a time through AppendInput, which works on the caret and selection held by the inner field,
 * so tests place those through Field() first. The button's enabled state is tied to whether there
 * is text. Validations from Enter, from a tap or from a direct call reach the same event, whose
 * firings the fixture counts. Key presses are followed by a stepped frame before the count is
 * read.
 */
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "ui/answers/answers_design.h"
#include "ui/answers/input_textfield.h"
#include "ui/keyboard/widget_fixture.h"

namespace {

using Platform::UI::Input::KeyCode;
using Vantle::UI::InputTextfield;

// The widget is built under the base fixture's canvas by a member initialiser, so it already
// exists when the constructor body subscribes to it.
class InputFieldTest : public WidgetTests::WidgetTest {
protected:
    InputFieldTest() {
        // Counts validations whatever caused them; a test tells Enter from a tap by the order in
        // which it triggers them.
        textfield.OnValidateClicked.Subscribe([this] { ++validations; });
        host.StepFrame();
    }

    // Sends one UTF-16 unit per call, so the caret moves and upper-casing applies as for single
    // key strokes. A character outside the basic plane would arrive as two separate halves.
    void Type(std::u16string_view text) {
        for (char16_t c : text) textfield.AppendInput(c);
    }
    Vantle::UI::TextInputField& Field() { return *textfield.inputField.Get(); }
    bool ButtonOn() { return textfield.validateButton->Interactable(); }

    InputTextfield& textfield = Vantle::UI::AnswersDesign::BuildInputTextfield(canvas, {0, 40}, {500, 64});
    int validations = 0;
};

TEST_F(InputFieldTest, TypingAppendsInUpperCaseAtTheCaret) {
    EXPECT_FALSE(ButtonOn());
    Type(u"ab c-d");
    EXPECT_EQ(textfield.GetInput(), u"AB C-D");
    EXPECT_EQ(Field().CaretPosition(), 6u);
    EXPECT_TRUE(Field().IsFocused());
    EXPECT_TRUE(ButtonOn());

    // Position 2 lies between the B and the space, so the x lands at index 2 and the caret moves
    // on to 3.
    Field().SetCaretPosition(2);
    Type(u"x");
    EXPECT_EQ(textfield.GetInput(), u"ABX C-D");
    EXPECT_EQ(Field().CaretPosition(), 3u);
}

TEST_F(InputFieldTest, ASelectionIsReplacedByTypingAndDeletedAloneByBackspace) {
    textfield.SetInput(u"chat noir");
    Field().Select(7, 4);  // " NO", selected backwards
    textfield.AppendInput(u'!');
    EXPECT_EQ(textfield.GetInput(), u"CHAT!IR");
    EXPECT_EQ(Field().CaretPosition(), 5u);

    // Indices 1 and 2 hold "HA", so the first backspace removes just these and leaves the caret at
    // 1. With the selection gone, the second one deletes the C before the caret.
    Field().Select(1, 3);
    textfield.BackspaceInput();
    EXPECT_EQ(textfield.GetInput(), u"CT!IR");
    EXPECT_EQ(Field().CaretPosition(), 1u);
    textfield.BackspaceInput();
    EXPECT_EQ(textfield.GetInput(), u"T!IR");
    EXPECT_EQ(Field().CaretPosition(), 0u);
}

TEST_F(InputFieldTest, BackspaceAtTheStartOrOnNothingDeletesNothing) {
    textfield.SetInput(u"ab");
    Field().SetCaretPosition(0);
    // Focus is dropped on purpose: the check below shows that a backspace takes it back even when
    // there is nothing to delete.
    Field().DeactivateInputField();
    textfield.BackspaceInput();
    EXPECT_EQ(textfield.GetInput(), u"AB");
    EXPECT_TRUE(Field().IsFocused());

    textfield.Clear();
    Field().DeactivateInputField();
    textfield.BackspaceInput();
    EXPECT_EQ(textfield.GetInput(), u"");
    EXPECT_TRUE(Field().IsFocused());
    EXPECT_FALSE(ButtonOn());
}

TEST_F(InputFieldTest, ADisabledFieldNeverEnablesTheButton) {
    textfield.ToggleInteraction(false);
    Type(u"a");
    EXPECT_FALSE(ButtonOn());

    // Enabling the field works out the button again from its text, so the "a" typed while it was
    // disabled counts now.
    textfield.ToggleInteraction(true);
    EXPECT_TRUE(ButtonOn());
    textfield.ToggleInteraction(false);
    // Text in a disabled field leaves the button as it was; emptying it switches the button off.
    textfield.AppendInput(u'b');
    EXPECT_TRUE(ButtonOn());
    textfield.Clear();
    EXPECT_FALSE(ButtonOn());
}

TEST_F(InputFieldTest, UpperCaseFollowsTheGameLanguage) {
    textfield.SetInput(u"i");
    EXPECT_EQ(textfield.GetInput(), u"I");
    // Turkish pairs i with İ and ı with I, so the same letter must come out differently from the
    // English case above.
    UseLanguage("tr");
    textfield.SetInput(u"i");
    EXPECT_EQ(textfield.GetInput(), u"İ");
    textfield.SetInputText(u"ıi");
    EXPECT_EQ(textfield.GetInput(), u"Iİ");
    // Ends in English again, so that a language setting that outlives the test does not reach the
    // next one.
    UseLanguage("en");
}

TEST_F(InputFieldTest, TheFieldStopsAtItsCharacterLimit) {
    // The length is read from the field, so the test holds for whatever limit the design sets.
    const std::u16string full(Field().characterLimit, u'A');
    Type(full);
    textfield.AppendInput(u'B');
    EXPECT_EQ(textfield.GetInput(), full);
    // Replacing a selection still works at the limit.
    Field().Select(0, 1);
    // One selected character goes and one comes in, so the length stays exactly at the limit.
    textfield.AppendInput(u'B');
    EXPECT_EQ(textfield.GetInput(), u"B" + full.substr(1));
    // Setting a text that is two characters too long keeps its beginning and drops the "CC".
    textfield.SetInput(full + u"CC");
    EXPECT_EQ(textfield.GetInput(), full);
}

TEST_F(InputFieldTest, TheButtonAndEnterValidateOnlyWhenThereIsText) {
    display->KeyPressed(KeyCode::Enter);
    host.StepFrame();
    Tap(textfield.validateButton->GetGameObject());
    EXPECT_EQ(validations, 0);

    Type(u"chat");
    display->KeyPressed(KeyCode::Enter);
    host.StepFrame();
    Tap(textfield.validateButton->GetGameObject());
    // One validation came from Enter and one from the tap.
    EXPECT_EQ(validations, 2);

    textfield.GetGameObject().SetActive(false);
    // The direct call still validates while the object is inactive, since the text "chat" is
    // there; Enter is ignored in that state, so the count stays at 3.
    textfield.OnValidateButtonDidClick();
    EXPECT_EQ(validations, 3);
    display->KeyPressed(KeyCode::Enter);
    host.StepFrame();
    EXPECT_EQ(validations, 3);
}

TEST_F(InputFieldTest, EnterIsIgnoredWhileAPopupCoversTheButton) {
    Type(u"chat");
    Platform::GameObject& popup = Platform::UI::CreateUIObject("Popup", canvas);
    Platform::UI::RectTransform& cover = Platform::UI::RectOf(popup);
    // Anchors in opposite corners with zero offsets stretch the popup over the whole canvas, the
    // button included.
    cover.SetAnchors({0, 0}, {1, 1});
    cover.SetOffsetMin({0, 0});
    cover.SetOffsetMax({0, 0});
    popup.AddComponent<Platform::UI::Image>();
    display->KeyPressed(KeyCode::Enter);
    host.StepFrame();
    EXPECT_EQ(validations, 0);
    // The frame after the destroy lets the popup go before Enter is pressed again. Of the two
    // presses just one may count.
    Platform::Destroy(&popup);
    host.StepFrame();
    display->KeyPressed(KeyCode::Enter);
    host.StepFrame();
    EXPECT_EQ(validations, 1);
}

TEST_F(InputFieldTest, TheInputPositionIsTheCentreOfTheTypedText) {
    // The layout has to be up to date before the corners are read.
    Platform::UI::Canvas::ForceUpdateCanvases();
    Platform::UI::RectTransform& viewport = *Field().TextViewport();
    const auto corners = viewport.GetWorldCorners();
    // Corners 0 and 1 are the two ends of the viewport's left edge, so their mean is its vertical
    // middle.
    const float middle = (corners[0].y + corners[1].y) / 2;
    // Without text the width is zero and the position falls on the left edge itself.
    EXPECT_FLOAT_EQ(textfield.GetInputPosition().x, corners[0].x);
    EXPECT_FLOAT_EQ(textfield.GetInputPosition().y, middle);

    Type(u"chat");
    const float width = Field().textComponent->PreferredWidth();
    EXPECT_GT(width, 0);
    // The text starts at the left edge, so its centre lies half its preferred width further right.
    EXPECT_FLOAT_EQ(textfield.GetInputPosition().x, corners[0].x + width / 2);
}

}  // namespace
