#pragma once
// Feeds SDL's window events to the engine's input state.
#include <SDL.h>

namespace tv::app {

/// Translates one SDL event into InputFeed calls; `windowHeight` flips y to the engine's bottom-left origin.
/// Returns false for the window-close request.
bool FeedSdlEvent(const SDL_Event& e, int windowWidth, int windowHeight);

}  // namespace tv::app
