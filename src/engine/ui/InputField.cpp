/*
 * Keeps an input field's UTF-8 text and its focus flag. Typing and backspace both build a whole
 * new string and pass it to SetText, which applies the limit, refreshes the label and placeholder,
 * and only then calls the listeners. Taking the focus also tells the EventSystem, so that the
 * field focused before ends its edit.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `limit` characters of UTF-8 text.
std::string FirstCharacters(const std::string& s, int limit) {
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // The byte at i starts the first character past the limit, so the cut never splits one:
        // with limit 2, "aéb" is cut at byte 3, leaving "aé".
        if (count++ == limit) return s.substr(0, i);
    }
    return s;
}
}  // namespace

void InputField::SetText(const std::string& value) {
    std::string cut = characterLimit > 0 ? FirstCharacters(value, characterLimit) : value;
    if (cut == text_) return;
    text_ = std::move(cut);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Append(const std::string& typed) { SetText(text_ + typed); }

void InputField::Backspace() {
    if (text_.empty()) return;
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(text_[end])) --end;
    SetText(text_.substr(0, end));
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    if (auto* events = gameObject().engine().GetSystem<EventSystem>()) events->Focus(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so a listener that calls this again returns at once
    // instead of ending the edit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Start() {
    Selectable::Start();
    Show();
}

// Closing or destroying the field keeps its text and calls no listener: the listeners may be
// going away with it.
void InputField::OnDisable() { focused_ = false; }

void InputField::OnPointerClick() {
    if (isActiveAndEnabled()) ActivateInputField();
}

}  // namespace engine
