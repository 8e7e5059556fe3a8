#include <filesystem>

#include "platform/ui/image.h"
#include "ui/answers/answers_design.h"
#include "ui/keyboard/keyboard_design.h"
#include "ui/keyboard/widget_fixture.h"

namespace {

using State = Vantle::UI::AnswerCell::State;
using KeyboardAnswersPicture = WidgetTests::WidgetTest;

// The lower half of the game screen mid-level: the answer list with found, masked and
// joker-revealed answers, a guess being typed and a finger resting on a key of a predictive level.
TEST_F(KeyboardAnswersPicture, KeyboardAndAnswersScreenshot) {
    ASSERT_NE(display, nullptr);
    display->SetBackground({0x1E / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1});
    Vantle::UI::AnswerList& list = Vantle::UI::AnswersDesign::BuildAnswerList(canvas, {0, 150}, {500, 426});
    Vantle::UI::InputTextfield& field = Vantle::UI::AnswersDesign::BuildInputTextfield(canvas, {0, -140}, {500, 64});
    Vantle::UI::VirtualKeyboardOptimized& keyboard = Vantle::UI::KeyboardDesign::Build(canvas, Screen());
    keyboard.Setup(Vantle::Models::Locale("en", "US"));
    host.StepFrame();

    list.SetupAnswer(1, State::Revealed, u"DOG");
    list.SetupAnswer(2, State::Hidden, u"•A•");
    list.SetupAnswer(3, State::Hidden, u"•••H");
    list.SetupAnswer(4, State::Revealed, u"HAMSTER");
    list.SetupAnswer(5, State::Hidden, u"••••••");
    list.SetupAnswer(6, State::Hidden, u"B•••");
    list.SetupAnswer(7, State::Hidden, u"G•••••• •••");
    for (char16_t c : std::u16string_view(u"rabb")) field.AppendInput(c);
    keyboard.RefreshPredictions({u'A', u'B', u'C', u'D', u'E', u'F', u'G', u'H', u'I', u'N', u'P', u'R', u'S', u'T'}, true);
    Press(CentreOf(keyboard.KeyFor(u'I')->GetGameObject()));

    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(display->SaveScreenshot("screenshots/keyboard-answers.png"));
    const Platform::Picture picture = display->Capture();
    // A dimmed key is darker than an enabled one; the bubble over the held key is the accent blue.
    const auto at = [&](Platform::Vector2 p) { return picture.At(static_cast<int>(p.x), 960 - static_cast<int>(p.y)); };
    const Platform::Vector2 enabled = CentreOf(keyboard.KeyFor(u'A')->GetGameObject()) + Platform::Vector2(0, -12);
    const Platform::Vector2 dimmed = CentreOf(keyboard.KeyFor(u'Q')->GetGameObject()) + Platform::Vector2(0, -12);
    EXPECT_GT(at(enabled).b, at(dimmed).b + 20);
    const Platform::Vector2 bubble = CentreOf(keyboard.KeyFor(u'I')->GetGameObject()) +
                                     Platform::Vector2(-0.4f * keyboard.LetterWidth(), 0.8f * keyboard.LetterHeight());
    EXPECT_EQ(at(bubble).r, 0x4F);
    Lift(CentreOf(keyboard.KeyFor(u'I')->GetGameObject()));
}

}  // namespace
