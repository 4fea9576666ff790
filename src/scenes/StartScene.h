#pragma once
#include "engine/Engine.h"

namespace huefall {

// The first scene of the game ("LoginScreen"): the game manager, the start screen with the help
// character and the greeting, the terms panel and the language panel with its two sub-panels.
//
// Child positions the game manager relies on (names in brackets):
//   Canvas/StartScreen (gameUI): 0 [HelpCharacterPanel] with an Animator on
//     "HelpCharacterMovementEnabled", its 0 [HelpCharacter] with an Animator of its own;
//     1 [Greeting] text; 2 [Title] plate with its text; 3 [Maker] label.
//   Canvas/TermsPanel (termsOfServicePanel): 0 [TermsText], 1 [ServiceText], 2 [Agree] with the
//     continue label, 3 [Disagree], 4 [PrivacyPolicy], then the [Title] plate and the [Icon].
//   Canvas/LanguagePanel (languageUI): 0 [IndianLanguages], 1 [SpanishPortuguese]; one button per
//     language, named after it and labelled in its own script, calling SetUserLanguage with its
//     number; then the sub-panel's [Title] plate.
void BuildStartScene(engine::Engine& engine);

}  // namespace huefall
