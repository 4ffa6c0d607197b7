#pragma once

namespace bs {

class Application;

// Runs the game in a desktop window until it quits; gives the exit status. Without a
// display it prints a message suggesting --headless and gives 2.
int runWindow(Application& application);

}  // namespace bs
