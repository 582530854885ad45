#pragma once
#include <functional>

class QWidget;

// Prints "AFFICHE" once the window has painted for the first time, then, once the event
// loop has been idle for a second, "RSS <kB>" (resident memory) and calls fermer().
void signalerAffichage(QWidget *fenetre, std::function<void()> fermer);
