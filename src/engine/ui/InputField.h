#pragma once
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text entry. A click focuses it; while focused, typed text is added and backspace
// removes the last character; return, or a press anywhere else, ends the edit and calls onEndEdit.
// characterLimit counts characters (not bytes); 0 is no limit. Switching the field off drops
// the focus quietly, keeping the text.
class InputField : public Selectable {
public:
    int characterLimit = 0;
    Handle<Text> textComponent;  // shows the text
    Handle<Graphic> placeholder;  // shown while the text is empty
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);  // cut to characterLimit; tells the listeners when it changes
    void Append(const std::string& typed);
    void Backspace();

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // ends the edit when focused

    void Start() override;
    void OnDisable() override;
    void OnPointerClick() override;

private:
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
