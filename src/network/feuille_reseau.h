#pragma once
// The tablet network's part of the main window: the transport, the frames of the second, what
// a judge's device sends (interpreted here, whichever way it came), the traffic pictures and
// the bind state shown in the Options tab. It reaches the rest of the window only through its
// signals.
#include "app/partie_feuille.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

namespace Ui {
class feuillemain;
}
class QLabel;
class QModelIndex;
class QTimer;
class QToolButton;
class QWidget;
class ReseauUdp;

class FeuilleReseau : public QObject, public PartieFeuille {
    Q_OBJECT
public:
    // `juges`: the ten judge buttons of event 1, whose lists the frames carry and whose colours
    // say what each tablet did.
    FeuilleReseau(Ui::feuillemain &ui, QWidget *fenetre, QList<QToolButton *> juges);
    ~FeuilleReseau() override;

    // Builds the pictures, the tables and the transport, then opens the socket as the settings
    // say. Called once the window's state holds the settings.
    void demarrer();

    // The clock's second: the frame the current page calls for, and the green lamp.
    void seconde();
    void emettreSecondeEpreuve1();
    void emettreSecondeEpreuve2a5();
    void ajouterSeriesATrame();
    void emettreSecondeCoupe();

    // The Options tab.
    void afficherParametrage();
    void portModifie();
    void actifModifie();
    void displayModifie();
    void adresseChoisie(const QModelIndex &index);

    // What a judge's device sent, from any source: the interpreter reads it against the cup and
    // the window shows the outcome (judge buttons, marks, chronometer, information line).
    void trameDeJuge(const QByteArray &octets, const QString &expediteur);
    // The outcomes, each as its fixed slot of the window runs it.
    void afficherJuge(int juge, bool notesRecues);
    // Marks for series `serie` of event 1 were stored (or named a series that is not there).
    void notationRecue(int serie);
    void chronoStart();
    void chronoStop();
    void chronoReset();
    void restaurerTexteJuge(int juge);
    void emissionAuRepos();
    void receptionAuRepos();

signals:
    // For the information line of the Events tab.
    void information(const QString &texte);
    // Marks for series `serie` of event 1 came in: the tree and the marks grid show them where
    // the operator is; nothing moves the current series, nor the place being typed.
    void notesStatiqueRecues(int serie);
    // Marks stored: the cup and its backup are written.
    void enregistrementDemande();
    // A tablet's START, once its button is checked: the chronometer starts as the button would.
    void chronoStartDemande();

private:
    void publierSeconde(const QString &trame, const QString &reponse, const QList<int> &juges);
    void remplirTableClients();
    void afficherEtatBind(bool lie);

    Ui::feuillemain &ui_;
    QWidget *fenetre_;
    const QList<QToolButton *> juges_;
    ReseauUdp *reseauUdp_ = nullptr;  // owned: its socket and thread end with the part
    QLabel *emissionLabel_ = nullptr;   // mainTabEpreuvesUdpOutLabel
    QLabel *receptionLabel_ = nullptr;  // mainTabEpreuvesUdpInLabel
    QLabel *etatLabel_ = nullptr;       // mainTabOptionsUdpEtatLabel: the bind, failed or not
    // One restartable timer for the receive picture: a flood of datagrams must not arm one
    // timer each.
    QTimer *finReception_ = nullptr;
    QPixmap emission_, emissionInactive_, reception_, receptionInactive_;
};
