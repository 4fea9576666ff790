// The sign-in control of the main screen: the game-services sign-in and what the player is told;
// once signed in it opens the leaderboards.
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "mainscreen/MainScreenManager.h"
#include "services/PlayGameScript.h"
#include "text/ButtonAndPanelText.h"
#include "text/LocalisationSystem.h"

namespace huefall {
namespace {
// Refused leaves the switch, so it and any value outside the listed answers end at the
// authentication error. The result is a reference to a text key, which the caller still has to
// localise.
const std::string& AnswerKey(PlayGameScript::SignInAnswer answer) {
    using A = PlayGameScript::SignInAnswer;
    switch (answer) {
        case A::SignedIn: return ButtonAndPanelText::AlertLoggedInMessage;
        case A::NoNetwork: return ButtonAndPanelText::AlertLoggedInErrorMessage;
        case A::Refused: break;
    }
    return ButtonAndPanelText::AlertAuthenticationError;
}
}  // namespace

// Signed in, the same control opens the leaderboards.
void MainScreenManager::SignInClicked() {
    ButtonSound();
    if (PlayGameScript::IsSignedIn()) {
        PlayGameScript::ShowLeaderboardsUI();
        return;
    }
    PlayGameScript* script = playGameScript.Get();
    if (!script) script = engine::Engine::Current().FindObjectOfType<PlayGameScript>();
    if (!script) return;
    // The kit may answer later; the screen may be gone by then.
    engine::Handle<MainScreenManager> self = this;
    script->SignIn([self](PlayGameScript::SignInAnswer answer) {
        MainScreenManager* screen = self.Get();
        if (!screen) return;
        screen->ShowSignInState();
        screen->StartDialog(screen->LocalisedAlertDialog(AnswerKey(answer)));
    });
}

void MainScreenManager::ShowSignInState() {
    const bool signedIn = PlayGameScript::IsSignedIn();
    if (engine::Button* button = parts.signInButton.Get()) button->interactable = true;
    engine::Text* label = parts.signInLabel.Get();
    if (!label) return;
    GameManager* manager = GameManager::Instance();
    if (manager) label->font = manager->LoadedFontAsset;
    const std::string& key = signedIn ? ButtonAndPanelText::LeaderboardsText : ButtonAndPanelText::SigninText;
    label->text = LocalisationSystem::GetLocalisedValue(key).value_or("");
}

}  // namespace huefall
