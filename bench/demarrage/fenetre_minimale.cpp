// Baseline: the smallest Qt widget program, started and measured the same way.
#include "signal_affichage.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.resize(1300, 800);
    fenetre.show();
    signalerAffichage(&fenetre, [&fenetre] { fenetre.close(); });
    return application.exec();
}
