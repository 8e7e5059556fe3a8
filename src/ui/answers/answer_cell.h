// One ranked slot of the answer list: the rank and either the found answer, the answer masked
// letter by letter (hidden letters as enlarged dots, revealed letters, spaces and dashes in
// clear), or a placeholder picture.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/color.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "platform/core/vector.h"

namespace Vantle::UI {

class AnswerCell : public Platform::Component {
public:
    enum class State : std::int32_t { Hidden = 0, HiddenNoHint = 1, Revealed = 2 };

    static constexpr char16_t HiddenSymbol = u'\u2022';
    // Extra spacing between the characters of a masked answer, in hundredths of an em.
    static constexpr float HiddenCharacterSpacing = 3;

    Platform::Ref<Platform::UI::Label> indexLabel;
    Platform::Ref<Platform::UI::Label> contentLabel;
    Platform::Color hiddenColor{0xA0 / 255.0f, 0xA8 / 255.0f, 0xC0 / 255.0f, 1};
    Platform::Color revealedColor = Platform::Color::White();

    // Shows the rank and the content as the state asks.
    void Setup(std::int32_t rank, State state, const std::u16string& content);
    // Colours and character spacing of the state.
    void RefreshState(State state);
    // The masked content as markup: enlarged dots for hidden letters, white for the others.
    static std::u16string ProcessHiddenContent(const std::u16string& content);
    // World point at the centre of the content's text.
    Platform::Vector3 GetContentPosition() const;
};

}  // namespace Vantle::UI
