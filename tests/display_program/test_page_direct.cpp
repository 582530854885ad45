// "La coupe en direct" in a real browser (headless chromium), fed by the display program started
// as an executable and by frames over loopback UDP: the page shows the running series, follows
// new frames with no reload, keeps hostile names as text, and serves 50 phones while frames
// come every second. Screenshots at phone and desktop size are kept as artefacts.
#include "commun/attente_test.h"
#include "commun/environnement_test.h"
#include "navigateur_test.h"
#include "network/trames_udp.h"
#include "programme_direct_test.h"

#include <QCoreApplication>

namespace {
// The folder comes from the DOSSIER_ARTEFACTS build macro; initTestCase creates it before any
// screenshot is saved there.
QString dossierArtefacts() { return QStringLiteral(DOSSIER_ARTEFACTS); }

// The exact text the page must show in the club cell: a script element, an image with an inline
// error handler, and a bare ampersand. Either part would set window.pirate if it ran, so its
// staying undefined proves neither did.
const QString clubHostile = QStringLiteral("<script>window.pirate=1</script><img src=x onerror=\"window.pirate=2\"> & Cie");

// Five series of eight competitors go into event index 2, shown as "Épreuve 3". The current series
// is index 2, shown as "série 3". Series 0 and 1 are finished and the takeoff is given.
EtatCompetition coupe()
{
    EtatCompetition e;
    e.epreuves = epreuvesVides();
    // One name per seat k. The series number s+1 is appended, so the first row of series index 2
    // reads "Arnaud3".
    const char *noms[] = {"Arnaud", "Bazin", "Colin", "Dupuis", "Évrard", "Fabre", "Garnier", "Hamon"};
    // The number is never reset between series, so series s holds numbers 8*s+1 to 8*s+8. The
    // first competitor of series index 2 is therefore 17, the number the page test expects beside
    // 90 points.
    int orvik = 1;
    for (int s = 0; s < 5; ++s) {
        Serie serie;
        for (int k = 0; k < 8; ++k, ++orvik) {
            Evaluation ev;
            ev.Orvik = orvik;
            ev.Nom = QString::fromUtf8(noms[k]) + QString::number(s + 1);
            ev.Prenom = QStringLiteral("Zoé");
            // Only the second seat (k == 1) of each series carries the hostile club. That is row
            // [1] of the table checked on the page.
            ev.Club = k == 1 ? clubHostile : QStringLiteral("Les Ailes de l'Oriel");
            // Points run 90, 83, 76 … 41, so the first row shows 90. Pylons run 9 down to 2.
            ev.TotalPts = 90 - k * 7;
            ev.Pylones = 9 - k;
            serie.evaluations << ev;
        }
        // Only series 0 and 1 are finished, which is why the first series in the list carries the
        // badge "volée".
        serie.SerieTerminee = s < 2;
        e.epreuves[2].series << serie;
    }
    e.epreuveCourante = 2;
    e.serieCourante = 2;
    e.decollageDonne = true;
    return e;
}

// Builds one frame with start checked and elapsed time 01:23. The test gives each later frame its
// own remaining time (03:37, 03:36, 03:35), so the page's "restant" cell shows which frame it
// displays.
QByteArray trame(const EtatCompetition &e, const QString &restant = QStringLiteral("03:37"))
{
    TramesUdp::Entree x;
    x.competition = &e;
    x.startCoche = true;
    x.ecoule = QStringLiteral("01:23");
    x.restant = restant;
    // Only the frame text of the result is kept, sent as UTF-8.
    return TramesUdp::seconde(x, {}, {}).trame.toUtf8();
}

// A general classification of four lines. The first two tie at 410, and the second's rank text is
// "1 ex aequo", checked in row [1]. The fourth name is markup that must come out as plain text.
QByteArray trameCoupe()
{
    QVector<ClassementGeneral> lignes;
    const int totaux[] = {410, 410, 380, 200};
    const char *rangs[] = {"1", "1 ex aequo", "3", "4"};
    for (int i = 0; i < 4; ++i) {
        ClassementGeneral c;
        c.Orvik = 10 + i;
        c.TotalPts = totaux[i];
        c.Classement = QString::fromLatin1(rangs[i]);
        c.Nom = i == 3 ? QStringLiteral("<b>Gras</b>") : QStringLiteral("Pilote%1").arg(i);
        c.Prenom = QStringLiteral("Ana");
        lignes << c;
    }
    return TramesUdp::trameCoupe(QStringLiteral("Saint-Oriel-du-Lac"), lignes).toUtf8();
}

}  // namespace

// One browser serves every test function. It is started in initTestCase and stopped in
// cleanupTestCase; each function only opens a new address in it.
class TestPageDirect : public QObject {
    Q_OBJECT

    Navigateur navigateur;

    // Runs a script in the page and returns its value as text. The script must use return, or the
    // result is empty.
    QString page(const char *script) { return navigateur.executer(QString::fromUtf8(script)).toString(); }
    // Reads data-numero from the body. It is empty when absent, which toInt turns into 0. The
    // tests expect 1 after the first frame and one more for each later frame the page shows.
    int numeroAffiche() { return page("return document.body.dataset.numero || '';").toInt(); }

private slots:
    void initTestCase()
    {
        QDir().mkpath(dossierArtefacts());
        // Chromium is taken from the home folder and opened at 1400 by 1000. An empty error text
        // means it started.
        const QString erreur = navigateur.demarrer(QDir::homePath() + QStringLiteral("/chromium"), 1400, 1000, attenteMaxMs);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    }
    void cleanupTestCase() { navigateur.arreter(); }

    void pageEnDirect()
    {
        // Each test function launches its own display program, so the counters and frame numbers
        // start again from zero.
        Programme programme(QStringLiteral(CHEMIN_DISPLAY));
        QVERIFY(programme.demarrer({QStringLiteral("--sans-fenetre")}));
        QNetworkAccessManager reseau;
        EtatCompetition e = coupe();
        // The frame is sent before the page opens. The page's first number of 1 therefore comes
        // from the state it finds on opening, not from a later push.
        QVERIFY(envoyer(QStringLiteral("127.0.0.1"), trame(e), programme.portTrames));
        QVERIFY(navigateur.taille(390, 844, true));
        QVERIFY(navigateur.ouvrir(programme.url(QStringLiteral("/")).toString()));
        // Waits, up to attenteMaxMs, until the page has shown the first frame.
        QTRY_COMPARE_WITH_TIMEOUT(numeroAffiche(), 1, attenteMaxMs);
        QCOMPARE(page("return String(window.innerWidth);"), QStringLiteral("390"));

        // Both numbers are one-based: event index 2 becomes "Épreuve 3" and series index 2 becomes
        // "série 3".
        QCOMPARE(page("return document.getElementById('titreSerie').textContent;"),
                 QStringLiteral("Épreuve 3 — Pylônes — série 3"));
        QCOMPARE(page("return document.getElementById('restant').textContent;"), QStringLiteral("03:37"));
        // One row per competitor of the current series.
        QCOMPARE(page("return String(document.querySelectorAll('#lignesSerie tr').length);"), QStringLiteral("8"));
        QVERIFY(page("return document.querySelector('#lignesSerie tr').textContent;").contains(QStringLiteral("Arnaud3 Zoé")));
        // The competitor's number right beside his points.
        QCOMPARE(page("return [...document.querySelector('#lignesSerie tr').children].map(td => td.textContent).slice(2, 4).join('|');"),
                 QStringLiteral("17|90"));
        // Here the chronometer shows; epreuveStatique checks that it is hidden for event 1.
        QCOMPARE(page("return String(document.getElementById('chrono').hidden);"), QStringLiteral("false"));
        QCOMPARE(page("return String(document.querySelectorAll('#listeSeries .serie').length);"), QStringLiteral("5"));
        // The first series is among the finished ones, so it is labelled as flown.
        QCOMPARE(page("return document.querySelector('#listeSeries .serie .badge').textContent;"), QStringLiteral("volée"));
        QVERIFY(page("return document.getElementById('fraicheur').textContent;").startsWith(QStringLiteral("il y a ")));

        // The hostile club is shown as the text it is, and nothing of it runs.
        QCOMPARE(page("return document.querySelectorAll('#lignesSerie tr')[1].querySelector('.club').textContent;"), clubHostile);
        // Neither the script tag nor the image handler from the club name ran.
        QCOMPARE(page("return String(window.pirate);"), QStringLiteral("undefined"));
        // No image or script element exists inside main, so the club went in as text, not as
        // markup.
        QCOMPARE(page("return String(document.querySelectorAll('main img, main script').length);"), QStringLiteral("0"));
        QVERIFY(navigateur.capture(dossierArtefacts() + QStringLiteral("/page_serie_390x844.png")));

        // Markup planted in the page, as a careless innerHTML would plant it: the picture fails to
        // load (its error is seen by a listener the test adds), yet its inline handler never
        // runs, and the browser reports the policy it broke.
        navigateur.executer(QStringLiteral(
            "window.violations = [];"
            "document.addEventListener('securitypolicyviolation', e => window.violations.push(e.effectiveDirective));"
            "const boite = document.createElement('div');"
            "boite.innerHTML = '<img id=\"piege\" src=\"absente.png\" onerror=\"window.pirate=3\">';"
            "boite.firstChild.addEventListener('error', () => { window.erreurVue = true; });"
            "document.getElementById('titre').appendChild(boite);"));
        // The error listener firing proves the picture load really failed. The inline onerror
        // handler therefore had its chance to run.
        QTRY_COMPARE_WITH_TIMEOUT(page("return String(window.erreurVue);"), QStringLiteral("true"), attenteMaxMs);
        // The policy violation is reported asynchronously, so the test polls until a script-src
        // directive appears.
        QTRY_VERIFY_WITH_TIMEOUT(page("return window.violations.join(',');").contains(QStringLiteral("script-src")),
                                 attenteMaxMs);
        QCOMPARE(page("return String(window.pirate);"), QStringLiteral("undefined"));
        // The planted box is removed so later checks and screenshots see only the page's own
        // content.
        navigateur.executer(QStringLiteral("document.getElementById('piege').parentNode.remove();"));

        // A new frame: the page follows it by itself, without a reload (the mark set in the page
        // survives).
        navigateur.executer(QStringLiteral("window.marque = 7;"));
        // 777 marks the second frame so its content is visibly different from the first.
        e.epreuves[2].series[2].evaluations[0].TotalPts = 777;
        // Measures frame-to-page delay for the log only; nothing is asserted on it.
        QElapsedTimer delai;
        delai.start();
        QVERIFY(envoyer(QStringLiteral("127.0.0.1"), trame(e, QStringLiteral("03:36")), programme.portTrames));
        QTRY_COMPARE_WITH_TIMEOUT(numeroAffiche(), 2, attenteMaxMs);
        qInfo("nouvelle trame vue par la page après %lld ms", delai.elapsed());
        // A reload would clear window globals. The mark still being 7 shows the page updated in
        // place.
        QCOMPARE(page("return String(window.marque);"), QStringLiteral("7"));
        QCOMPARE(page("return document.getElementById('restant').textContent;"), QStringLiteral("03:36"));
        QVERIFY(page("return document.querySelector('#lignesSerie tr').textContent;").contains(QStringLiteral("777")));
        // Desktop size, for the second artefact.
        QVERIFY(navigateur.taille(1366, 900, false));
        QVERIFY(navigateur.capture(dossierArtefacts() + QStringLiteral("/page_serie_1366x900.png")));

        // A phone asleep loses its stream and misses a frame; on waking it reconnects and shows
        // the state as it stands, still without a reload.
        navigateur.executer(QStringLiteral("flux.close();"));
        // The third frame carries 888. The page misses it because its stream is closed.
        e.epreuves[2].series[2].evaluations[0].TotalPts = 888;
        QVERIFY(envoyer(QStringLiteral("127.0.0.1"), trame(e, QStringLiteral("03:35")), programme.portTrames));
        // Polls the program's own counter until three frames are accepted. This makes sure the
        // missed frame really arrived before the test checks that the page stayed at 2.
        QTRY_COMPARE_WITH_TIMEOUT(
            QJsonDocument::fromJson(lireHttp(reseau, programme.url(QStringLiteral("/etat.json"))))
                .object().value(QStringLiteral("acceptees")).toInt(),
            3, attenteMaxMs);
        QCOMPARE(numeroAffiche(), 2);
        // Firing visibilitychange stands in for the phone waking. The page must reconnect on it
        // and catch up to frame 3.
        navigateur.executer(QStringLiteral("document.dispatchEvent(new Event('visibilitychange'));"));
        QTRY_COMPARE_WITH_TIMEOUT(numeroAffiche(), 3, attenteMaxMs);
        // The mark survives, so catching up is done without a reload.
        QCOMPARE(page("return String(window.marque);"), QStringLiteral("7"));
        QCOMPARE(page("return document.getElementById('restant').textContent;"), QStringLiteral("03:35"));

        // The cup frame: the classification with its ex aequo, names as text.
        QVERIFY(envoyer(QStringLiteral("127.0.0.1"), trameCoupe(), programme.portTrames));
        // The cup frame is the fourth frame the page shows.
        QTRY_COMPARE_WITH_TIMEOUT(numeroAffiche(), 4, attenteMaxMs);
        // The series view is hidden while the classification is shown.
        QCOMPARE(page("return String(document.getElementById('vueSerie').hidden);"), QStringLiteral("true"));
        QCOMPARE(page("return document.querySelectorAll('#lignesCoupe tr')[1].firstChild.textContent;"), QStringLiteral("1 ex aequo"));
        QCOMPARE(page("return document.querySelectorAll('#lignesCoupe tr')[3].children[1].textContent;"),
                 QStringLiteral("<b>Gras</b> Ana"));
        // No b element exists in the table, so "<b>Gras</b>" was set as text.
        QCOMPARE(page("return String(document.querySelectorAll('#lignesCoupe b').length);"), QStringLiteral("0"));
        QVERIFY(navigateur.capture(dossierArtefacts() + QStringLiteral("/page_coupe_1366x900.png")));
        // Back to phone size for the second cup screenshot.
        QVERIFY(navigateur.taille(390, 844, true));
        QVERIFY(navigateur.capture(dossierArtefacts() + QStringLiteral("/page_coupe_390x844.png")));
    }

    // The static judging (event 1): no chronometer and no flight state, each series with its judge.
    void epreuveStatique()
    {
        Programme programme(QStringLiteral(CHEMIN_DISPLAY));
        QVERIFY(programme.demarrer({QStringLiteral("--sans-fenetre")}));
        EtatCompetition e = coupe();
        // Event index 0 gets the same five series as event index 2.
        e.epreuves[0].series = e.epreuves[2].series;
        // The long name sits in the first seat of series index 1, whose number is 9.
        e.epreuves[0].series[1].evaluations[0].Nom = QStringLiteral("de La Rochefoucauld-Montbazon");
        e.epreuves[0].series[1].evaluations[0].Prenom = QStringLiteral("Marie-Amélie");
        // With these choices the title reads "Épreuve 1 — Statique — série 2 — juge 2".
        e.epreuveCourante = 0;
        e.serieCourante = 1;
        QVERIFY(envoyer(QStringLiteral("127.0.0.1"), trame(e), programme.portTrames));
        QVERIFY(navigateur.taille(390, 844, true));
        QVERIFY(navigateur.ouvrir(programme.url(QStringLiteral("/")).toString()));
        QTRY_COMPARE_WITH_TIMEOUT(numeroAffiche(), 1, attenteMaxMs);
        QCOMPARE(page("return document.getElementById('titreSerie').textContent;"),
                 QStringLiteral("Épreuve 1 — Statique — série 2 — juge 2"));
        // The static event hides both the chronometer and the flight state.
        QCOMPARE(page("return String(document.getElementById('chrono').hidden);"), QStringLiteral("true"));
        QCOMPARE(page("return String(document.getElementById('etatChrono').hidden);"), QStringLiteral("true"));
        // One judge badge per series, in place of flight states.
        QCOMPARE(page("return [...document.querySelectorAll('#listeSeries .badge')].map(b => b.textContent).join('|');"),
                 QStringLiteral("juge 1|juge 2|juge 3|juge 4|juge 5"));
        const QString texte = page("return document.body.innerText;");
        // The whole visible text is searched, so no flight wording appears anywhere on the page.
        QVERIFY2(!texte.contains(QStringLiteral("volée")) && !texte.contains(QStringLiteral("à voler")), qPrintable(texte));
        // Seat 1 of series index 1 has number 9 and 90 points.
        QCOMPARE(page("return [...document.querySelector('#lignesSerie tr').children].map(td => td.textContent).slice(2, 4).join('|');"),
                 QStringLiteral("9|90"));
        QCOMPARE(page("return String(document.querySelector('#lignesSerie tr').children.length);"), QStringLiteral("4"));
        QVERIFY(navigateur.capture(dossierArtefacts() + QStringLiteral("/page_statique_390x844.png")));
    }

    // Fifty phones plus the browser while a frame comes every second; one more is refused.
    void cinquanteTelephones()
    {
        // --max-clients is set to 51: the 50 phones plus the browser. The 52nd stream must be
        // refused.
        const int telephones = 50;
        Programme programme(QStringLiteral(CHEMIN_DISPLAY));
        QVERIFY(programme.demarrer({QStringLiteral("--sans-fenetre"), QStringLiteral("--max-clients"),
                                    QString::number(telephones + 1)}));
        EtatCompetition e = coupe();
        // Counts frames whose send succeeded. Before each send, the first competitor's points
        // become 1000+envoyees. Frame n therefore carries 999+n, and after six frames the page
        // shows 1005.
        int envoyees = 0;
        auto envoyerUne = [&] {
            e.epreuves[2].series[2].evaluations[0].TotalPts = 1000 + envoyees;
            if (envoyer(QStringLiteral("127.0.0.1"), trame(e), programme.portTrames))
                ++envoyees;
        };
        // The first frame is sent before the browser opens, so the page starts at frame 1.
        envoyerUne();
        QVERIFY(navigateur.ouvrir(programme.url(QStringLiteral("/")).toString()));
        QTRY_COMPARE_WITH_TIMEOUT(numeroAffiche(), 1, attenteMaxMs);

        std::vector<std::unique_ptr<Flux>> flux;
        for (int i = 0; i < telephones; ++i) {
            flux.emplace_back(new Flux);
            // Each phone opens its stream on the page port. The test then waits until its last
            // seen number is 1.
            flux.back()->ouvrir(programme.portPage);
        }
        for (const auto &f : flux)
            QTRY_COMPARE_WITH_TIMEOUT(f->dernier, 1, attenteMaxMs);

        QTcpSocket deTrop;
        // A raw socket makes the 52nd stream request by hand, so the refusal's status line and
        // text can be read byte for byte.
        deTrop.connectToHost(QHostAddress::LocalHost, programme.portPage);
        deTrop.write("GET /evenements HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray refus;
        // The reply may arrive in several pieces, so reads are accumulated until the refusal text
        // shows up.
        QTRY_VERIFY_WITH_TIMEOUT((refus += deTrop.readAll()).contains("Trop de spectateurs"), attenteMaxMs);
        QVERIFY(refus.startsWith("HTTP/1.1 503"));

        // One frame per second until at least six have gone, counting the first one.
        QTimer cadence;
        connect(&cadence, &QTimer::timeout, envoyerUne);
        cadence.start(1000);
        QTRY_VERIFY_WITH_TIMEOUT(envoyees >= 6, attenteMaxMs);
        cadence.stop();
        // Every phone must end at the last frame number, so no stream missed a frame under load.
        for (const auto &f : flux)
            QTRY_COMPARE_WITH_TIMEOUT(f->dernier, envoyees, attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(numeroAffiche(), envoyees, attenteMaxMs);
        // The page row shows the last frame's points, 1000+envoyees-1.
        QVERIFY(page("return document.querySelector('#lignesSerie tr').textContent;")
                    .contains(QString::number(1000 + envoyees - 1)));
    }
};

ORVIK_TEST_MAIN_CORE(TestPageDirect)
#include "test_page_direct.moc"
