#include "app/information.h"

#include "competition/ligne_information.h"
#include "data/horloge.h"

#include <QLabel>
#include <QTimer>

namespace {
// The line's memory, a child of the label, made on the first text. Its timer shows a flight
// state kept back by a message once the message has had its time; it runs only then.
class MemoireLigne : public QObject {
public:
    explicit MemoireLigne(QLabel *ligne) : QObject(ligne), ligne(ligne)
    {
        setObjectName(QStringLiteral("memoireLigneInformation"));
        relance.setInterval(250);
        connect(&relance, &QTimer::timeout, this, [this] { montrer(); });
    }

    static MemoireLigne *de(QLabel *ligne)
    {
        auto *memoire = ligne->findChild<MemoireLigne *>(QStringLiteral("memoireLigneInformation"),
                                                         Qt::FindDirectChildrenOnly);
        return memoire ? memoire : new MemoireLigne(ligne);
    }

    void montrer()
    {
        const bool enAttente = etat.actualiser(Horloge::courante().maintenantMs());
        if (ligne->text() != etat.texte())
            ligne->setText(etat.texte());
        if (enAttente && !relance.isActive())
            relance.start();
        else if (!enAttente)
            relance.stop();
    }

    LigneInformation etat;

private:
    QLabel *ligne;
    QTimer relance;
};
}  // namespace

namespace Information {

void message(QLabel *ligne, const QString &texte)
{
    MemoireLigne *memoire = MemoireLigne::de(ligne);
    memoire->etat.message(texte, Horloge::courante().maintenantMs());
    memoire->montrer();
}

void etatVol(QLabel *ligne, const QString &texte)
{
    MemoireLigne *memoire = MemoireLigne::de(ligne);
    memoire->etat.etatVol(texte, Horloge::courante().maintenantMs());
    memoire->montrer();
}

void pageChangee(QLabel *ligne)
{
    MemoireLigne *memoire = MemoireLigne::de(ligne);
    memoire->etat.pageChangee();
    memoire->montrer();
}

}  // namespace Information
