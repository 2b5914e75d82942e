#pragma once
// What assistive tools see of the game's own widgets is given by factories, one per layer that
// owns the widgets' classes. They are all installed here, once, when the application starts
// (main.cpp; the tests through a start-up function of their own), before any window exists.
namespace acessiveis {
void instala();
}
