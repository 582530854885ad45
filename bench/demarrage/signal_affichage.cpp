/*
 * Watches a window's events for its first paint, then writes two lines to stdout for a parent
 * process that reads them. The Guetteur is a child of the window, so it is destroyed along with
 * it.
 */
#include "signal_affichage.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
// Works only where /proc exists. The VmRSS value is in kB: "VmRSS:   45120 kB" yields 45120.
// Returns -1 if the file can't be opened or has no such line.
long memoireResidenteKo()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &ligne : statut.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class Guetteur : public QObject {
public:
    Guetteur(QWidget *fenetre, std::function<void()> fermer)
        : QObject(fenetre), fermer_(std::move(fermer))
    {
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // The vu_ flag plus removing the filter make the report run only once.
        if (!vu_ && evenement->type() == QEvent::Paint) {
            vu_ = true;
            objet->removeEventFilter(this);
            // Reported after the paint has been delivered.
            QTimer::singleShot(0, this, [this] {
                std::printf("AFFICHE\n");
                std::fflush(stdout);
                QTimer::singleShot(1000, this, [this] {
                    std::printf("RSS %ld\n", memoireResidenteKo());
                    std::fflush(stdout);
                    fermer_();
                });
            });
        }
        // Returning false lets the paint still reach the window.
        return false;
    }

private:
    std::function<void()> fermer_;
    bool vu_ = false;
};
}  // namespace

void signalerAffichage(QWidget *fenetre, std::function<void()> fermer)
{
    new Guetteur(fenetre, std::move(fermer));
}
