// A judges' tablet stand-in, for the tests and for rehearsing a cup without tablets.
//
//   tablette --adresse 127.0.0.2 --port 7700 --programme 127.0.0.1 [--mdp 8062] [--acquitter]
//            [--juge J]... [--brut] [--auto [--delai-notes S] [--graine N]]
//
// It listens on its own address at the program's port, registers with the program (any
// datagram makes a tablet known), prints every frame it receives, first as one line
// "RECU <sender ip>:<port> <hex>" then decoded into its parts (not with --brut), and reads commands on its input,
// one a line:
//   enregistrer                 sends a datagram that only makes the tablet known
//   acq J                       "ACQ_J": judge J (from 0) has his list
//   notes J FICHIER             judge J's marks, read from a file of lines
//                               "orvik;nom;prénom;total;c1;...;c11" ('#' starts a comment)
//   chrono START|STOP|RESET     a chronometer command with the password of --mdp, or with
//                               "=texte" after the command ("=" alone: an empty password)
//   texte ...                   the rest of the line as it is
//   hex 3c41...                 bytes given in hexadecimal
//   quitter
// With --acquitter it answers "ACQ_J" to every list it receives (only judge J's with --juge).
// With --auto it is a judge who needs no one at the keyboard: it registers again every two
// seconds until the program answers (the program may start after it), acknowledges its lists,
// and some seconds later (--delai-notes, plus up to three at random) sends marks drawn as the
// program's simulation draws them for every competitor of the list ("NOTES J <count>").
// Each datagram sent is reported as "ENVOYE <number of bytes>".
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QSet>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QUdpSocket>

#include <cstdio>
#include <unistd.h>

namespace {
QTextStream &sortie()
{
    static QTextStream flux(stdout);
    return flux;
}

void ecrire(const QString &ligne)
{
    sortie() << ligne << '\n';
    sortie().flush();
}

// The frame's fields, one a line, indented inside each tag.
void decoder(const QByteArray &octets)
{
    const QStringList champs = QString::fromUtf8(octets).split(QLatin1Char(';'));
    int niveau = 1;
    for (int i = 0; i < champs.size(); ++i) {
        const QString &champ = champs.at(i);
        if (i == champs.size() - 1 && champ.isEmpty())
            break;
        const bool fermante = champ.startsWith(QLatin1String("</"));
        const bool ouvrante = !fermante && champ.startsWith(QLatin1Char('<')) && champ.endsWith(QLatin1Char('>'));
        if (fermante)
            niveau = qMax(1, niveau - 1);
        ecrire(QString(niveau * 2, QLatin1Char(' ')) + champ);
        if (ouvrante)
            ++niveau;
    }
}

// The judges (from 0) whose list a "<EPREUVE1>" frame carries: blocks "<1>" ... "<10>".
QList<int> listesRecues(const QByteArray &octets)
{
    QList<int> juges;
    if (!octets.startsWith("<EPREUVE1>;"))
        return juges;
    const QList<QByteArray> champs = octets.split(';');
    for (const QByteArray &champ : champs) {
        if (champ == "</EPREUVE1>")
            break;
        if (champ.startsWith('<') && champ.endsWith('>') && !champ.startsWith("</")) {
            bool ok = false;
            const int numero = champ.mid(1, champ.size() - 2).toInt(&ok);
            if (ok)
                juges << numero - 1;
        }
    }
    return juges;
}

// Each judge's list in a "<EPREUVE1>" frame: the fields "number;name;first name" of every
// competitor between "<j+1>" and "</j+1>".
QMap<int, QList<QStringList>> concurrentsRecus(const QByteArray &octets)
{
    QMap<int, QList<QStringList>> listes;
    if (!octets.startsWith("<EPREUVE1>;"))
        return listes;
    const QStringList champs = QString::fromUtf8(octets).split(QLatin1Char(';'));
    int numero = 0;  // block open, from 1; 0 outside any
    QStringList concurrent;
    for (int i = 1; i < champs.size(); ++i) {
        const QString &champ = champs.at(i);
        if (numero == 0) {
            if (champ == QLatin1String("</EPREUVE1>"))
                break;
            bool ok = false;
            if (champ.startsWith(QLatin1Char('<')) && champ.endsWith(QLatin1Char('>')))
                numero = champ.mid(1, champ.size() - 2).toInt(&ok);
            if (!ok || numero < 1)
                numero = 0;
            else
                listes[numero - 1];
            continue;
        }
        if (champ == QStringLiteral("</%1>").arg(numero) && concurrent.isEmpty()) {
            numero = 0;
            continue;
        }
        concurrent << champ;
        if (concurrent.size() == 3) {
            listes[numero - 1] << concurrent;
            concurrent.clear();
        }
    }
    return listes;
}

// One judge's marks for its list, drawn as the program's simulation mode draws them.
QByteArray trameNotesAleatoires(int juge, const QList<QStringList> &concurrents, QRandomGenerator &alea)
{
    QByteArray trame = "<NOTATION_" + QByteArray::number(juge) + ">;";
    static const int maxima[10] = {1, 3, 1, 3, 1, 3, 1, 2, 1, 4};
    for (const QStringList &c : concurrents) {
        QList<int> criteres;
        for (int maximum : maxima)
            criteres << int(alea.bounded(maximum + 1));
        criteres << (alea.bounded(100) > 20 ? 5 : 0);
        int total = 0;
        for (int v : criteres)
            total += v;
        trame += c.at(0).toUtf8() + ';' + c.at(1).toUtf8() + ';' + c.at(2).toUtf8() + ';'
                 + QByteArray::number(total) + ';';
        for (int v : criteres)
            trame += QByteArray::number(v) + ';';
    }
    return trame + "</NOTATION>;";
}

QByteArray trameNotes(int juge, const QString &fichier, bool *ok)
{
    QFile f(fichier);
    *ok = f.open(QIODevice::ReadOnly | QIODevice::Text);
    QByteArray trame = "<NOTATION_" + QByteArray::number(juge) + ">;";
    if (!*ok)
        return trame;
    while (!f.atEnd()) {
        const QString ligne = QString::fromUtf8(f.readLine()).trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#')))
            continue;
        for (const QString &champ : ligne.split(QLatin1Char(';')))
            trame += champ.trimmed().toUtf8() + ';';
    }
    return trame + "</NOTATION>;";
}

class Tablette : public QObject {
public:
    Tablette(const QHostAddress &programme, quint16 port, const QString &motDePasse, bool acquitter,
             QSet<int> juges, bool brut)
        : programme_(programme), port_(port), motDePasse_(motDePasse), acquitter_(acquitter),
          juges_(std::move(juges)), brut_(brut)
    {
    }

    // A judge on its own: see --auto.
    void automatique(int delaiNotesMs, quint32 graine)
    {
        auto_ = true;
        acquitter_ = true;
        delaiNotesMs_ = delaiNotesMs;
        alea_.seed(graine);
        // A datagram sent before the program binds is lost, and the program only writes to
        // tablets it has heard from.
        connect(&enregistrement_, &QTimer::timeout, this, [this] { envoyer("TABLETTE;"); });
        enregistrement_.start(2000);
    }

    bool ecouter(const QHostAddress &adresse)
    {
        if (!socket_.bind(adresse, port_)) {
            ecrire(QStringLiteral("ERREUR bind %1:%2 : %3").arg(adresse.toString()).arg(port_).arg(socket_.errorString()));
            return false;
        }
        connect(&socket_, &QUdpSocket::readyRead, this, [this] { lire(); });
        entree_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(entree_, &QSocketNotifier::activated, this, [this] { lireEntree(); });
        ecrire(QStringLiteral("PRET %1:%2").arg(adresse.toString()).arg(port_));
        return true;
    }

    bool envoyer(const QByteArray &octets)
    {
        if (programme_.isNull()) {
            ecrire(QStringLiteral("ERREUR pas de programme (--programme)"));
            return false;
        }
        const qint64 n = socket_.writeDatagram(octets, programme_, port_);
        ecrire(QStringLiteral("ENVOYE %1").arg(n));
        return n == octets.size();
    }

private:
    void lire()
    {
        while (socket_.hasPendingDatagrams()) {
            const QNetworkDatagram d = socket_.receiveDatagram();
            const QByteArray octets = d.data();
            ecrire(QStringLiteral("RECU %1:%2 ").arg(QHostAddress(d.senderAddress().toIPv4Address()).toString())
                       .arg(d.senderPort())
                   + QString::fromLatin1(octets.toHex()));
            if (!brut_)
                decoder(octets);
            if (QHostAddress(d.senderAddress().toIPv4Address()) == programme_)
                enregistrement_.stop();
            if (acquitter_)
                for (int juge : listesRecues(octets))
                    if ((juges_.isEmpty() || juges_.contains(juge)) && envoyer("ACQ_" + QByteArray::number(juge)))
                        ecrire(QStringLiteral("ACQUITTE %1").arg(juge));
            if (auto_)
                preparerNotes(octets);
        }
    }

    // The program sends a list again every second until its acknowledgement arrives: one
    // marks frame per list received while none is pending for that judge.
    void preparerNotes(const QByteArray &octets)
    {
        const QMap<int, QList<QStringList>> listes = concurrentsRecus(octets);
        for (auto it = listes.cbegin(); it != listes.cend(); ++it) {
            const int juge = it.key();
            if ((!juges_.isEmpty() && !juges_.contains(juge)) || enPreparation_.contains(juge))
                continue;
            enPreparation_ << juge;
            const QList<QStringList> concurrents = it.value();
            QTimer::singleShot(delaiNotesMs_ + int(alea_.bounded(3000)), this, [this, juge, concurrents] {
                enPreparation_.remove(juge);
                if (envoyer(trameNotesAleatoires(juge, concurrents, alea_)))
                    ecrire(QStringLiteral("NOTES %1 %2").arg(juge).arg(concurrents.size()));
            });
        }
    }

    void lireEntree()
    {
        char tampon[4096];
        const ssize_t n = ::read(STDIN_FILENO, tampon, sizeof tampon);
        if (n <= 0) {
            entree_->setEnabled(false);  // input closed: keep listening until killed
            return;
        }
        reste_.append(tampon, int(n));
        int fin;
        while ((fin = reste_.indexOf('\n')) >= 0) {
            const QString ligne = QString::fromUtf8(reste_.left(fin));
            reste_.remove(0, fin + 1);
            commande(ligne);
        }
    }

    void commande(const QString &ligne)
    {
        const QString mot = ligne.section(QLatin1Char(' '), 0, 0);
        const QString suite = ligne.section(QLatin1Char(' '), 1);
        if (mot == QLatin1String("enregistrer")) {
            envoyer("TABLETTE;");
        } else if (mot == QLatin1String("acq")) {
            envoyer("ACQ_" + suite.trimmed().toUtf8());
        } else if (mot == QLatin1String("notes")) {
            bool ok = false;
            const QByteArray trame = trameNotes(suite.section(QLatin1Char(' '), 0, 0).toInt(),
                                                suite.section(QLatin1Char(' '), 1).trimmed(), &ok);
            if (ok)
                envoyer(trame);
            else
                ecrire(QStringLiteral("ERREUR fichier de notes illisible"));
        } else if (mot == QLatin1String("chrono")) {
            const QString nom = suite.section(QLatin1Char(' '), 0, 0).toUpper();
            const QString explicite = suite.section(QLatin1Char(' '), 1);
            const QString mdp = explicite.startsWith(QLatin1Char('=')) ? explicite.mid(1) : motDePasse_;
            envoyer("<CHRONO_" + nom.toUtf8() + "_" + mdp.toUtf8() + ">");
        } else if (mot == QLatin1String("texte")) {
            envoyer(suite.toUtf8());
        } else if (mot == QLatin1String("hex")) {
            envoyer(QByteArray::fromHex(suite.toLatin1()));
        } else if (mot == QLatin1String("quitter")) {
            QCoreApplication::quit();
        } else if (!mot.isEmpty()) {
            ecrire(QStringLiteral("ERREUR commande inconnue : ") + mot);
        }
    }

    QUdpSocket socket_;
    QSocketNotifier *entree_ = nullptr;
    QByteArray reste_;
    QHostAddress programme_;
    quint16 port_;
    QString motDePasse_;
    bool acquitter_;
    QSet<int> juges_;
    bool brut_;
    bool auto_ = false;
    int delaiNotesMs_ = 5000;
    QRandomGenerator alea_;
    QTimer enregistrement_;
    QSet<int> enPreparation_;
};
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Tablette de juge simulée (trames UDP du programme)."));
    options.addHelpOption();
    const QCommandLineOption adresse(QStringLiteral("adresse"), QStringLiteral("Adresse de la tablette."),
                                     QStringLiteral("ip"), QStringLiteral("127.0.0.2"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port UDP du programme."),
                                  QStringLiteral("port"), QStringLiteral("7700"));
    const QCommandLineOption programme(QStringLiteral("programme"), QStringLiteral("Adresse du programme."),
                                       QStringLiteral("ip"));
    const QCommandLineOption mdp(QStringLiteral("mdp"), QStringLiteral("Mot de passe du chronomètre."),
                                 QStringLiteral("texte"), QStringLiteral("8062"));
    const QCommandLineOption acquitter(QStringLiteral("acquitter"), QStringLiteral("Acquitte les listes reçues."));
    const QCommandLineOption juge(QStringLiteral("juge"), QStringLiteral("Juge (de 0) dont la liste est acquittée."),
                                  QStringLiteral("j"));
    const QCommandLineOption brut(QStringLiteral("brut"), QStringLiteral("Trames reçues sans décodage."));
    const QCommandLineOption automatique(
        QStringLiteral("auto"), QStringLiteral("Juge automatique : s'enregistre, acquitte ses listes puis envoie des notes."));
    const QCommandLineOption delaiNotes(QStringLiteral("delai-notes"),
                                        QStringLiteral("Secondes avant l'envoi des notes (--auto), plus 0 à 3 au hasard."),
                                        QStringLiteral("s"), QStringLiteral("5"));
    const QCommandLineOption graine(QStringLiteral("graine"), QStringLiteral("Graine du tirage des notes (--auto)."),
                                    QStringLiteral("n"));
    options.addOptions({adresse, port, programme, mdp, acquitter, juge, brut, automatique, delaiNotes, graine});
    options.process(application);

    QSet<int> juges;
    for (const QString &j : options.values(juge))
        juges << j.toInt();
    Tablette tablette(QHostAddress(options.value(programme)), options.value(port).toUShort(), options.value(mdp),
                      options.isSet(acquitter), juges, options.isSet(brut));
    if (!tablette.ecouter(QHostAddress(options.value(adresse))))
        return 1;
    if (options.isSet(automatique)) {
        const quint32 tirage = options.isSet(graine) ? options.value(graine).toUInt()
                                                     : QRandomGenerator::global()->generate();
        ecrire(QStringLiteral("GRAINE %1").arg(tirage));
        tablette.automatique(qMax(0, int(options.value(delaiNotes).toDouble() * 1000)), tirage);
    }
    if (options.isSet(programme))
        tablette.envoyer("TABLETTE;");
    return QCoreApplication::exec();
}
