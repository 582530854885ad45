// The display program over real loopback UDP and HTTP: frames from the program's address are
// shown, those from any other address are dropped and counted; the live page's server keeps to
// GET and to its bound on streams. The window is grabbed at both screen sizes as artefacts.
#include "commun/attente_test.h"
#include "commun/environnement_test.h"
#include "display_program/fenetre_direct.h"
#include "display_program/lecteur_trames.h"
#include "display_program/reception_trames.h"
#include "network/trames_udp.h"
#include "programme_direct_test.h"
#include "trames_abimees_test.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QUdpSocket>

namespace {
// Same build-time artefact folder as the page test.
QString dossierArtefacts() { return QStringLiteral(DOSSIER_ARTEFACTS); }

// Six series of eight in event index 2, with current series index 2 and the venue set. Numbers run
// 1 to 48, so series index 2 holds 17 to 24.
EtatCompetition coupe()
{
    EtatCompetition e;
    e.epreuves = epreuvesVides();
    const char *noms[] = {"Arnaud", "Bazin", "Colin", "Dupuis", "Évrard", "Fabre", "Garnier", "Hamon"};
    int orvik = 1;
    for (int s = 0; s < 6; ++s) {
        Serie serie;
        for (int k = 0; k < 8; ++k, ++orvik) {
            Evaluation ev;
            ev.Orvik = orvik;
            ev.Nom = QString::fromUtf8(noms[k]) + QString::number(s + 1);
            ev.Prenom = QStringLiteral("Léa");
            // The club cycles through three names by number modulo 3.
            ev.Club = QStringLiteral("Club des Ailes %1").arg(orvik % 3);
            // Points run 100 down to 37 in steps of 9.
            ev.TotalPts = 100 - k * 9;
            // In series index 2 the seat k=2 has 6 pylons, which the window shows as "6 pyl.".
            ev.Pylones = 8 - k;
            // Only the last seat of each series has EtatDeVol false.
            ev.EtatDeVol = k != 7;
            serie.evaluations << ev;
        }
        // Series 0 and 1 are flown and index 2 is current; indexes 3 to 5 show "à voler", hence
        // "Série 4" and "Série 6 — à voler".
        serie.SerieTerminee = s < 2;
        e.epreuves[2].series << serie;
    }
    e.epreuveCourante = 2;
    e.serieCourante = 2;
    e.decollageDonne = true;
    e.lieuCourse = QStringLiteral("Saint-Oriel-du-Lac");
    return e;
}

// Flight frame with start checked, elapsed 01:23 and remaining 03:37. The window checks look for
// "03:37".
QByteArray trameVol(const EtatCompetition &e)
{
    TramesUdp::Entree x;
    x.competition = &e;
    x.startCoche = true;
    x.ecoule = QStringLiteral("01:23");
    x.restant = QStringLiteral("03:37");
    return TramesUdp::seconde(x, {}, {}).trame.toUtf8();
}

QByteArray trameCoupe()
{
    QVector<ClassementGeneral> lignes;
    for (int i = 0; i < 3; ++i) {
        ClassementGeneral c;
        c.Orvik = 90 + i;
        c.TotalPts = 500 - (i == 2 ? 10 : 0);
        c.Classement = i == 1 ? QStringLiteral("1 ex aequo") : QString::number(i + 1);
        c.Nom = QStringLiteral("Intrus%1").arg(i);
        c.Prenom = QStringLiteral("X");
        lignes << c;
    }
    return TramesUdp::trameCoupe(QStringLiteral("Ailleurs"), lignes).toUtf8();
}

// Event index 0, series 0, with judges 0 and 3 checked and no times set. It serves only as one of
// the bases for the damaged frames.
QByteArray trameEpreuve1()
{
    EtatCompetition e = coupe();
    e.epreuves[0].series = e.epreuves[2].series;
    e.epreuveCourante = 0;
    e.serieCourante = 0;
    TramesUdp::Entree x;
    x.competition = &e;
    x.jugesCoches[0] = x.jugesCoches[3] = true;
    return TramesUdp::seconde(x, {}, {}).trame.toUtf8();
}

// The longest name, first name and venue. Each must appear whole, which the window test checks by
// exact match and by the absence of a trailing ellipsis.
const QString nomLong = QStringLiteral("de La Rochefoucauld-Montbazon");
const QString prenomLong = QStringLiteral("Marie-Amélie");
const QString lieuLong = QStringLiteral("Pré-aux-Ormeaux-lès-Saint-Oriel");

// The cup with its longest texts: a venue and a competitor's name as long as real ones get.
EtatCompetition coupeLongue(int epreuve)
{
    // Copies the six series into the given event. The long texts go to seat 1 of series index 2,
    // whose number is 18. The current series stays index 2 from coupe.
    EtatCompetition e = coupe();
    e.epreuves[epreuve].series = e.epreuves[2].series;
    Evaluation &ev = e.epreuves[epreuve].series[2].evaluations[1];
    ev.Nom = nomLong;
    ev.Prenom = prenomLong;
    ev.Club = QStringLiteral("Aéromodélisme de la vallée du Haut-Lignon");
    e.epreuveCourante = epreuve;
    e.lieuCourse = lieuLong;
    return e;
}

// Parses a frame and applies it to a fresh state without any network. This lets grandEcran feed
// the window directly.
EtatDirect etatDe(const QByteArray &trame)
{
    EtatDirect etat;
    const LecteurTrames::Datagramme d = LecteurTrames::lire(trame);
    etat.appliquer(d, 1);
    return etat;
}

// Twelve lines, totals 600 down to 413 in steps of 17. The long name and first name are on the
// first line, under the long venue.
QByteArray trameCoupeLongue()
{
    QVector<ClassementGeneral> lignes;
    for (int i = 0; i < 12; ++i) {
        ClassementGeneral c;
        c.Orvik = 20 + i;
        c.TotalPts = 600 - 17 * i;
        c.Classement = QString::number(i + 1);
        c.Nom = i == 0 ? nomLong : QStringLiteral("Pilote%1").arg(i);
        c.Prenom = i == 0 ? prenomLong : QStringLiteral("Ana");
        lignes << c;
    }
    return TramesUdp::trameCoupe(lieuLong, lignes).toUtf8();
}

// Event index 0 with the long texts, current series index 2, and both times set to 00:00. The
// static check later allows no colon outside the page address, so neither time may be drawn.
QByteArray trameEpreuve1Longue()
{
    EtatCompetition e = coupeLongue(0);
    e.serieCourante = 2;
    TramesUdp::Entree x;
    x.competition = &e;
    x.ecoule = QStringLiteral("00:00");
    x.restant = QStringLiteral("00:00");
    return TramesUdp::seconde(x, {}, {}).trame.toUtf8();
}

// Builds damaged frames from a flight frame, a static frame and a cup frame. Each call rebuilds
// them from scratch.
QVector<TrameAbimee> abimees() { return tramesAbimees(trameVol(coupe()), trameEpreuve1(), trameCoupe()); }

}  // namespace

class TestReceptionDirect : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QDir().mkpath(dossierArtefacts()); }

    void seulLeProgrammeEstAffiche()
    {
        ReceptionTrames reception;
        QVERIFY(reception.ecouter(QHostAddress(QStringLiteral("127.0.0.1")), 0, QHostAddress(QStringLiteral("127.0.0.1"))));
        FenetreDirect fenetre;
        // The window redraws from the receiver's state on every state change.
        connect(&reception, &ReceptionTrames::etatChange, &fenetre, [&] { fenetre.setEtat(reception.etat()); });
        fenetre.setAdressePage(QStringLiteral("http://127.0.0.1:8080/"));
        fenetre.resize(1920, 1080);
        fenetre.show();

        const EtatCompetition e = coupe();
        // Another host's cup frame, before and after the program's frame.
        QVERIFY(envoyer(QStringLiteral("127.0.0.2"), trameCoupe(), reception.port()));
        QVERIFY(envoyer(QStringLiteral("127.0.0.1"), trameVol(e), reception.port()));
        QVERIFY(envoyer(QStringLiteral("127.0.0.3"), trameCoupe(), reception.port()));
        // Waits until all three datagrams are counted, then checks how they were split.
        QTRY_COMPARE_WITH_TIMEOUT(reception.acceptees() + reception.rejetees(), quint64(3), attenteMaxMs);
        QCOMPARE(reception.acceptees(), quint64(1));
        QCOMPARE(reception.rejetees(), quint64(2));
        // The foreign cup frames, even the one after the accepted frame, left the series view in
        // place.
        QCOMPARE(reception.etat().vue(), EtatDirect::Vue::Series);
        QVERIFY(!reception.etat().coupe().presente);

        fenetre.grab();  // draws, and so fills textes()
        const QStringList textes = fenetre.textes();
        QVERIFY2(textes.contains(QStringLiteral("Épreuve 3 — Pylônes")), qPrintable(textes.join(QLatin1Char('|'))));
        QVERIFY(textes.contains(QStringLiteral("Série 3")));
        QVERIFY(textes.contains(QStringLiteral("03:37")));
        // Every competitor of the current series appears as name plus "Léa", with his points.
        for (const Evaluation &ev : e.epreuves[2].series[2].evaluations) {
            QVERIFY(textes.contains(ev.Nom + QStringLiteral(" Léa")));
            QVERIFY(textes.contains(QString::number(ev.TotalPts)));
        }
        QVERIFY(textes.contains(QStringLiteral("6 pyl.")));
        QVERIFY(textes.contains(QStringLiteral("Série 1 — volée")));
        QVERIFY(textes.contains(QStringLiteral("Série 3 — en cours")));
        QVERIFY(textes.contains(QStringLiteral("Série 6 — à voler")));
        // No foreign name was drawn anywhere.
        for (const QString &t : textes)
            QVERIFY2(!t.contains(QStringLiteral("Intrus")), qPrintable(t));

        // The same state is saved at both screen sizes.
        for (const QSize &taille : {QSize(1920, 1080), QSize(1280, 720)}) {
            fenetre.resize(taille);
            QVERIFY(fenetre.grab().save(
                QStringLiteral("%1/fenetre_serie_%2x%3.png").arg(dossierArtefacts()).arg(taille.width()).arg(taille.height())));
        }
    }

    void classementQuandLaCoupeArrive()
    {
        ReceptionTrames reception;
        QVERIFY(reception.ecouter(QHostAddress(QStringLiteral("127.0.0.1")), 0, QHostAddress(QStringLiteral("127.0.0.1"))));
        FenetreDirect fenetre;
        connect(&reception, &ReceptionTrames::etatChange, &fenetre, [&] { fenetre.setEtat(reception.etat()); });
        fenetre.setAdressePage(QStringLiteral("http://127.0.0.1:8080/"));
        fenetre.resize(1280, 720);
        // A cup frame from the program's own address is accepted and replaces the view with the
        // classification.
        QVERIFY(envoyer(QStringLiteral("127.0.0.1"), trameCoupe(), reception.port()));
        QTRY_COMPARE_WITH_TIMEOUT(reception.acceptees(), quint64(1), attenteMaxMs);
        fenetre.grab();
        const QStringList textes = fenetre.textes();
        QVERIFY2(textes.contains(QStringLiteral("Classement général — Ailleurs")), qPrintable(textes.join(QLatin1Char('|'))));
        QVERIFY(textes.contains(QStringLiteral("1 ex aequo")));
        QVERIFY(textes.contains(QStringLiteral("Intrus1 X")));
        for (const QSize &taille : {QSize(1920, 1080), QSize(1280, 720)}) {
            fenetre.resize(taille);
            QVERIFY(fenetre.grab().save(
                QStringLiteral("%1/fenetre_coupe_%2x%3.png").arg(dossierArtefacts()).arg(taille.width()).arg(taille.height())));
        }
    }

    // On the screens the display program is shown on: the whole title, the long name whole, the
    // competitor's number beside the points; on the ground (event 1) no chronometer and no
    // flight states, each series with its judge. Grabs kept for a look.
    void grandEcran_data()
    {
        // The three screen sizes the window is checked at, one data row each.
        QTest::addColumn<QSize>("taille");
        for (const QSize &t : {QSize(1920, 1080), QSize(1366, 768), QSize(1280, 720)})
            QTest::addRow("%dx%d", t.width(), t.height()) << t;
    }
    void grandEcran()
    {
        QFETCH(QSize, taille);
        FenetreDirect fenetre;
        // The page address is the one text allowed to hold a colon in the static check.
        fenetre.setAdressePage(QStringLiteral("http://192.168.1.20:8080/"));
        fenetre.resize(taille);
        const QString suffixe = QStringLiteral("%1x%2.png").arg(taille.width()).arg(taille.height());
        const QString nomComplet = nomLong + QLatin1Char(' ') + prenomLong;

        const EtatCompetition vol = coupeLongue(2);
        fenetre.setEtat(etatDe(trameVol(vol)));
        QImage image = fenetre.grab().toImage();
        QStringList textes = fenetre.textes();
        QVERIFY2(textes.contains(QStringLiteral("Épreuve 3 — Pylônes")), qPrintable(textes.join(QLatin1Char('|'))));
        QVERIFY2(textes.contains(nomComplet), qPrintable(textes.join(QLatin1Char('|'))));
        QVERIFY(textes.contains(QStringLiteral("03:37")));
        QVERIFY(textes.contains(QStringLiteral("Série 4 — à voler")));
        // Each competitor's number comes right before his points.
        for (const Evaluation &ev : vol.epreuves[2].series[2].evaluations) {
            // Looks up each competitor's number, then requires the very next text to be his
            // points. This relies on textes keeping drawing order.
            const int i = int(textes.indexOf(QStringLiteral("n° %1").arg(ev.Orvik)));
            QVERIFY2(i >= 0 && i + 1 < textes.size() && textes.at(i + 1) == QString::number(ev.TotalPts), qPrintable(ev.Nom));
        }
        QVERIFY(image.save(QStringLiteral("%1/fenetre_vol_%2").arg(dossierArtefacts(), suffixe)));

        // The same window is switched to event 1 without being rebuilt.
        fenetre.setEtat(etatDe(trameEpreuve1Longue()));
        image = fenetre.grab().toImage();
        textes = fenetre.textes();
        QVERIFY2(textes.contains(QStringLiteral("Épreuve 1 — Statique")), qPrintable(textes.join(QLatin1Char('|'))));
        QVERIFY(textes.contains(nomComplet));
        // Series index 2 is shown as "Série 3 — juge 3".
        QVERIFY(textes.contains(QStringLiteral("Série 3 — juge 3")));
        // Seat 1 of series index 2 has number 18.
        QVERIFY(textes.contains(QStringLiteral("n° 18")));
        for (const QString &t : textes) {
            QVERIFY2(!t.contains(QStringLiteral("volée")) && !t.contains(QStringLiteral("à voler"))
                         && !t.contains(QStringLiteral("en cours")), qPrintable(t));
            // No text holds a colon except the address, so neither 00:00 time is drawn.
            QVERIFY2(!t.contains(QLatin1Char(':')) || t.startsWith(QLatin1String("http")), qPrintable(t));
        }
        QVERIFY(image.save(QStringLiteral("%1/fenetre_statique_%2").arg(dossierArtefacts(), suffixe)));

        // Switches to the twelve-line classification with the long venue.
        fenetre.setEtat(etatDe(trameCoupeLongue()));
        image = fenetre.grab().toImage();
        textes = fenetre.textes();
        QVERIFY2(textes.contains(QStringLiteral("Classement général — ") + lieuLong), qPrintable(textes.join(QLatin1Char('|'))));
        QVERIFY(textes.contains(nomComplet));
        QVERIFY(image.save(QStringLiteral("%1/fenetre_classement_%2").arg(dossierArtefacts(), suffixe)));
        // No text ends in an ellipsis character, so nothing was cut short at any of the three
        // sizes.
        for (const QString &t : textes)
            QVERIFY2(!t.endsWith(QChar(0x2026)), qPrintable(t));
    }

    // Malformed datagrams from the program's own address, after a good frame: the window draws
    // the same texts, and the state is the same, received at the same time.
    void trameAbimeeNeChangeRienALaFenetre()
    {
        ReceptionTrames reception;
        QVERIFY(reception.ecouter(QHostAddress(QStringLiteral("127.0.0.1")), 0, QHostAddress(QStringLiteral("127.0.0.1"))));
        FenetreDirect fenetre;
        connect(&reception, &ReceptionTrames::etatChange, &fenetre, [&] { fenetre.setEtat(reception.etat()); });
        fenetre.resize(1920, 1080);
        // Checked once after a cup frame and once after a flight frame, so both views face the
        // damaged frames.
        for (const QByteArray &bon : {trameCoupe(), trameVol(coupe())}) {
            // The count before the good frame, so each waiting step has an exact target.
            const quint64 deja = reception.acceptees();
            QVERIFY(envoyer(QStringLiteral("127.0.0.1"), bon, reception.port()));
            QTRY_COMPARE_WITH_TIMEOUT(reception.acceptees(), deja + 1, attenteMaxMs);
            fenetre.grab();
            const QStringList avant = fenetre.textes();
            // The state is snapshotted as JSON, along with its receive time, after the good frame.
            const QByteArray etat = reception.etat().json();
            const qint64 recu = reception.etat().recuMs();
            const QVector<TrameAbimee> trames = abimees();
            for (const TrameAbimee &t : trames)
                QVERIFY(envoyer(QStringLiteral("127.0.0.1"), t.octets, reception.port()));
            // The damaged frames come from the program's own address and are counted as accepted.
            // Their count is added to the target.
            QTRY_COMPARE_WITH_TIMEOUT(reception.acceptees(), deja + 1 + quint64(trames.size()), attenteMaxMs);
            QCOMPARE(reception.etat().json(), etat);
            // The receive time is unchanged, so damaged frames do not even refresh the data age.
            QCOMPARE(reception.etat().recuMs(), recu);
            fenetre.grab();
            QCOMPARE(fenetre.textes(), avant);
        }
    }

    // The same through the executable: the page's state stays, and its data age keeps growing.
    void trameAbimeeNeChangeRienALaPage()
    {
        Programme programme(QStringLiteral(CHEMIN_DISPLAY));
        QVERIFY(programme.demarrer({QStringLiteral("--sans-fenetre")}));
        QNetworkAccessManager reseau;
        QVERIFY(envoyer(QStringLiteral("127.0.0.1"), trameVol(coupe()), programme.portTrames));
        auto lireEtat = [&] { return QJsonDocument::fromJson(lireHttp(reseau, programme.url(QStringLiteral("/etat.json")))).object(); };
        QJsonObject avant;
        // Polls until the first frame is accepted, keeping that reply as the "before" snapshot.
        QTRY_VERIFY_WITH_TIMEOUT((avant = lireEtat()).value(QStringLiteral("acceptees")).toInt() == 1, attenteMaxMs);
        const QVector<TrameAbimee> trames = abimees();
        for (const TrameAbimee &t : trames)
            QVERIFY(envoyer(QStringLiteral("127.0.0.1"), t.octets, programme.portTrames));
        QJsonObject apres;
        // Waits until every damaged frame has been counted.
        QTRY_VERIFY_WITH_TIMEOUT((apres = lireEtat()).value(QStringLiteral("acceptees")).toInt() == 1 + trames.size(),
                                 attenteMaxMs);
        QCOMPARE(apres.value(QStringLiteral("etat")).toObject(), avant.value(QStringLiteral("etat")).toObject());
        // The age did not shrink, since the receive time was not reset.
        QVERIFY(apres.value(QStringLiteral("ageMs")).toDouble() >= avant.value(QStringLiteral("ageMs")).toDouble());
    }

    // The executable itself: frames in over UDP, the state out over HTTP.
    void programmeEtPage()
    {
        Programme programme(QStringLiteral(CHEMIN_DISPLAY));
        // At most two streams, so the third request must be refused.
        QVERIFY(programme.demarrer({QStringLiteral("--sans-fenetre"), QStringLiteral("--max-clients"), QStringLiteral("2")}));
        QNetworkAccessManager reseau;

        const EtatCompetition e = coupe();
        // The foreign frame last: a drop that changes nothing shown still shows in the counters.
        QVERIFY(envoyer(QStringLiteral("127.0.0.1"), trameVol(e), programme.portTrames));
        // The foreign frame is sent last, so only the rejected counter can show it arrived.
        QVERIFY(envoyer(QStringLiteral("127.0.0.2"), trameCoupe(), programme.portTrames));
        QJsonObject etat;
        QTRY_VERIFY_WITH_TIMEOUT(
            (etat = QJsonDocument::fromJson(lireHttp(reseau, programme.url(QStringLiteral("/etat.json")))).object(),
             etat.value(QStringLiteral("acceptees")).toInt() == 1 && etat.value(QStringLiteral("rejetees")).toInt() == 1),
            attenteMaxMs);
        const QJsonObject series = etat.value(QStringLiteral("etat")).toObject().value(QStringLiteral("series")).toObject();
        QCOMPARE(series.value(QStringLiteral("nomEpreuve")).toString(), QStringLiteral("Pylônes"));
        QCOMPARE(series.value(QStringLiteral("series")).toArray().size(), 6);
        // No cup key exists: the foreign cup frame did not reach the state.
        QVERIFY(!etat.value(QStringLiteral("etat")).toObject().contains(QStringLiteral("coupe")));

        // The page: whole, self-contained, nothing loaded from outside.
        int statut = 0;
        // lireHttp fills statut with the HTTP status of the reply.
        const QByteArray page = lireHttp(reseau, programme.url(QStringLiteral("/")), &statut);
        QCOMPARE(statut, 200);
        QVERIFY(page.contains("La coupe en direct"));
        // No absolute link, so nothing is loaded from outside.
        QVERIFY(!page.contains("http://") && !page.contains("https://"));
        // Its one outside file is its own script, served beside it; no script is written inline.
        QCOMPARE(page.count("src="), 1);
        QVERIFY(page.contains("<script src=\"page_direct.js\"></script>"));
        QVERIFY(!page.contains("<script>"));
        const QByteArray script = lireHttp(reseau, programme.url(QStringLiteral("/page_direct.js")), &statut);
        QCOMPARE(statut, 200);
        // The stream address is relative, so the page works under whatever host and port it is
        // served from.
        QVERIFY(script.contains("new EventSource(\"evenements\")"));

        // No write path.
        QNetworkRequest demande(programme.url(QStringLiteral("/etat.json")));
        demande.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
        // The only write attempt is a POST to the state address; any status of 400 or more counts
        // as refused.
        QNetworkReply *ecriture = reseau.post(demande, QByteArray("x"));
        QTRY_VERIFY_WITH_TIMEOUT(ecriture->isFinished(), attenteMaxMs);
        const int code = ecriture->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QVERIFY2(code >= 400, qPrintable(QString::number(code)));
        // The reply belongs to the test, so it is scheduled for deletion.
        ecriture->deleteLater();

        // Two streams are served, each starting with the current state; the third is refused.
        QList<QNetworkReply *> flux;
        for (int i = 0; i < 2; ++i) {
            QNetworkRequest q(programme.url(QStringLiteral("/evenements")));
            // Asks for an event stream, as a browser's EventSource does.
            q.setRawHeader("Accept", "text/event-stream");
            flux << reseau.get(q);
        }
        for (QNetworkReply *f : flux)
            QTRY_VERIFY_WITH_TIMEOUT(f->bytesAvailable() > 0 && f->peek(f->bytesAvailable()).contains("Pylônes"), attenteMaxMs);
        // The third stream goes over the limit of 2 and gets 503.
        QByteArray refus = lireHttp(reseau, programme.url(QStringLiteral("/evenements")), &statut);
        QCOMPARE(statut, 503);
        QVERIFY(QString::fromUtf8(refus).contains(QStringLiteral("Trop de spectateurs")));

        // A new frame reaches the open streams.
        EtatCompetition e2 = e;
        // 4321 marks the new frame so it can be found in the streams.
        e2.epreuves[2].series[2].evaluations[0].TotalPts = 4321;
        QVERIFY(envoyer(QStringLiteral("127.0.0.1"), trameVol(e2), programme.portTrames));
        for (QNetworkReply *f : flux)
            QTRY_VERIFY_WITH_TIMEOUT(f->peek(f->bytesAvailable()).contains("\"pts\":4321"), attenteMaxMs);
        for (QNetworkReply *f : flux) {
            // Aborting closes both streams before the program is torn down with the test.
            f->abort();
            f->deleteLater();
        }
    }
};

int main(int argc, char **argv)
{
    EnvironnementTest environnement;
    // A QApplication rather than a core one, because FenetreDirect is a widget that is grabbed.
    QApplication application(argc, argv);
    TestReceptionDirect test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_reception_direct.moc"
