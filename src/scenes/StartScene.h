#pragma once
#include "engine/Engine.h"

namespace huefall {

// The first scene of the game ("LoginScreen"): the game manager, the start screen with the help
// character and the greeting, the terms panel and the language panel with its two sub-panels.
//
// Child positions the game manager relies on (names in brackets):
//   Canvas/StartScreen (gameUI): 0 [HelpCharacterPanel] with an Animator on
//     "HelpCharacterMovementEnabled", its 0 [HelpCharacter] with an Animator of its own;
//     1 [Greeting] text; 2 [Title]; 3 [Maker] label.
//   Canvas/TermsPanel (termsOfServicePanel): 0 [TermsText], 1 [ServiceText], 2 [Agree] with the
//     continue label, 3 [Disagree], 4 [PrivacyPolicy].
//   Canvas/LanguagePanel (languageUI): 0 [IndianLanguages], 1 [SpanishPortuguese]; one button per
//     language, named after it, calling SetUserLanguage with its number.
void BuildStartScene(engine::Engine& engine);

}  // namespace huefall
