/*
 * Checks the list of seven ranked answers: the markup of masked words, what a cell shows in each
 * state, which ranks and spacers are active, and where a cell's text lies. Ranks count from 1, and
 * the tests go through the list's own calls, then read the labels and objects of the cells. The
 * markup test needs no list, since it turns one string into another.
 */
#include "platform/ui/canvas.h"
#include "ui/answers/answers_design.h"
#include "ui/keyboard/widget_fixture.h"

namespace {

using State = Vantle::UI::AnswerCell::State;
using Vantle::UI::AnswerCell;

class AnswerListTest : public WidgetTests::WidgetTest {
protected:
    Vantle::UI::AnswerList& list = Vantle::UI::AnswersDesign::BuildAnswerList(canvas, {0, 200}, {500, 426});

    // For ranks 1 to 7 only: outside them GetRankedCell answers null, which must not be
    // dereferenced.
    AnswerCell& Cell(int rank) { return *list.GetRankedCell(rank); }
};

TEST(AnswerCellMarkup, HiddenLettersBecomeEnlargedDotsAndTheRestStaysWhite) {
    struct Case {
        std::u16string masked;
        std::u16string markup;
    };
    // Neighbouring dots are not merged: two dots give two size tags. A space or a dash counts as a
    // visible letter and gets the white tag.
    const Case cases[] = {
        {u"", u""},
        {u"••", u"<size=+3>•</size><size=+3>•</size>"},
        // Two words joined by a dash, two letters revealed by jokers.
        {u"B•-•A", u"<color=white>B</color><size=+3>•</size><color=white>-</color><size=+3>•</size><color=white>A</color>"},
        {u"• •", u"<size=+3>•</size><color=white> </color><size=+3>•</size>"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnswerCell::ProcessHiddenContent(c.masked), c.markup);
}

TEST_F(AnswerListTest, EachStateShowsItsContentColoursAndSpacing) {
    list.SetupAnswer(2, State::Hidden, u"B•-•A");
    EXPECT_EQ(Cell(2).indexLabel->Text(), u"2");
    EXPECT_EQ(Cell(2).contentLabel->Text(), AnswerCell::ProcessHiddenContent(u"B•-•A"));
    // A masked word is spaced out by 3; the revealed word below must return to 0, since the same
    // cell is reused.
    EXPECT_EQ(Cell(2).contentLabel->CharacterSpacing(), 3);
    EXPECT_EQ(Cell(2).contentLabel->GetColor(), Cell(2).hiddenColor);
    EXPECT_EQ(Cell(2).indexLabel->GetColor(), Cell(2).hiddenColor);

    // A joker revealed one more letter: the refresh shows it.
    list.SetupAnswer(2, State::Hidden, u"BO-•A");
    EXPECT_EQ(Cell(2).contentLabel->Text(), AnswerCell::ProcessHiddenContent(u"BO-•A"));

    list.SetupAnswer(2, State::Revealed, u"BOB-LA");
    EXPECT_EQ(Cell(2).contentLabel->Text(), u"BOB-LA");
    EXPECT_EQ(Cell(2).contentLabel->CharacterSpacing(), 0);
    EXPECT_EQ(Cell(2).contentLabel->GetColor(), Cell(2).revealedColor);

    list.SetupAnswer(7, State::HiddenNoHint, u"SECRET");
    // The word passed in must not reach the label: a sprite stands in its place, and not even its
    // length shows.
    EXPECT_EQ(Cell(7).contentLabel->Text(), u"<sprite=0 tint=1>");
    EXPECT_EQ(Cell(7).indexLabel->Text(), u"7");
    EXPECT_EQ(Cell(7).contentLabel->CharacterSpacing(), 0);
}

TEST_F(AnswerListTest, RanksOutsideTheListAreIgnored) {
    // Two ranks below the list and the first one past its end.
    for (int rank : {0, -1, 8}) {
        list.SetupAnswer(rank, State::Revealed, u"X");
        EXPECT_EQ(list.GetRankedCell(rank), nullptr);
        // With no cell to measure, the position falls back to that of the list itself.
        EXPECT_EQ(list.GetCellPosition(rank), list.GetTransform().Position());
    }
    // Rank 1 has no spacer, so the first spacer in the array belongs to rank 2.
    EXPECT_EQ(list.GetCellRelatedSpacing(1), nullptr);
    EXPECT_EQ(list.GetCellRelatedSpacing(2), list.cellSpacings[0].Get());
    EXPECT_EQ(list.GetCellRelatedSpacing(8), nullptr);
    // Shows that a rank outside the list was not clamped to the first or last cell: no cell was
    // written.
    for (int rank = 1; rank <= 7; ++rank) EXPECT_EQ(Cell(rank).indexLabel->Text(), u"");
}

TEST_F(AnswerListTest, UnusedRanksAreHiddenWithTheirSpacers) {
    list.DismissUnusedAnswer(3);
    for (int rank = 1; rank <= 7; ++rank) {
        EXPECT_EQ(Cell(rank).GetGameObject().ActiveSelf(), rank <= 3) << rank;
        if (rank > 1) {
            EXPECT_EQ(list.GetCellRelatedSpacing(rank)->ActiveSelf(), rank <= 3) << rank;
        }
    }
    // The call also switches cells back on, so a list cut to 3 can grow to 7 again.
    list.DismissUnusedAnswer(7);
    for (int rank = 1; rank <= 7; ++rank) EXPECT_TRUE(Cell(rank).GetGameObject().ActiveSelf());
    list.ToggleCellDisplayAtRank(5, false);
    EXPECT_FALSE(Cell(5).GetGameObject().ActiveSelf());
    EXPECT_FALSE(list.GetCellRelatedSpacing(5)->ActiveSelf());
    // Hiding one rank takes its own spacer along and leaves the next rank's alone.
    EXPECT_TRUE(list.GetCellRelatedSpacing(6)->ActiveSelf());
}

TEST_F(AnswerListTest, ToggleShowsAndHidesTheWholeList) {
    list.Toggle(false);
    EXPECT_EQ(list.GetComponent<Platform::UI::CanvasGroup>()->Alpha(), 0);
    list.Toggle(true);
    EXPECT_EQ(list.GetComponent<Platform::UI::CanvasGroup>()->Alpha(), 1);
}

TEST_F(AnswerListTest, ACellPositionIsTheCentreOfItsText) {
    list.SetupAnswer(1, State::Revealed, u"CHAT");
    list.SetupAnswer(2, State::Revealed, u"CHAT");
    // The layout has to be computed now, or the corners and the rendered size below would not
    // match the new text.
    Platform::UI::Canvas::ForceUpdateCanvases();
    Platform::UI::Label& label = *Cell(1).contentLabel.Get();
    const auto corners = label.Rect().GetWorldCorners();
    const Platform::Vector3 centre = list.GetCellPosition(1);
    // Half the rendered text from the left edge, not half the label's box: an edge at 100 and text
    // 60 wide give 130.
    EXPECT_NEAR(centre.x, corners[0].x + label.RenderedSize().x / 2, 0.01f);
    EXPECT_NEAR(centre.y, (corners[0].y + corners[1].y) / 2, 0.01f);
    // Rank 2 sits below rank 1, at the same place across.
    EXPECT_LT(list.GetCellPosition(2).y, centre.y);
    EXPECT_NEAR(list.GetCellPosition(2).x, centre.x, 0.01f);
}

}  // namespace
