// What a club gets: `cmake --install` of this build folder into a throw-away prefix, and the
// Debian package CPack makes from it, read with dpkg-deb. Nothing is installed system-wide.
#include "commun/attente_test.h"
#include "commun/environnement_test.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <memory>

namespace {

// The outcome of one child process; fini is true only when it started, ended within the wait and
// exited normally, so code and sortie mean something only then.
struct Resultat {
    bool fini = false;
    int code = -1;
    QByteArray sortie;  // stdout then stderr
};

// Runs a program to completion and blocks while it runs; an empty dossier leaves the test's own
// working directory. Every external tool in these tests goes through it: cmake, cpack, readelf,
// dpkg, dpkg-deb, desktop-file-validate and the installed programs.
Resultat executer(const QString &programme, const QStringList &arguments,
                  const QString &dossier = QString())
{
    QProcess p;
    // Both streams go into one buffer, so each failure message shows whatever the tool printed on
    // either of them.
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!dossier.isEmpty())
        p.setWorkingDirectory(dossier);
    p.start(programme, arguments);
    Resultat r;
    // Installing and packing read and write a few megabytes: the one bound on a wait, twice.
    r.fini = p.waitForStarted(attenteMaxMs) && p.waitForFinished(2 * attenteMaxMs)
             && p.exitStatus() == QProcess::NormalExit;
    // Read even when fini is false; callers test fini first.
    r.code = p.exitCode();
    r.sortie = p.readAll();
    // A child still running after the wait is killed here, before p is destroyed, so a hung tool
    // does not outlive the check.
    if (!r.fini)
        p.kill();
    return r;
}

// A failure's message: the two lists, one path a line.
QByteArray ecart(const QStringList &obtenus, const QStringList &attendus)
{
    // Each path gets its own indented line; for example, obtenus {"a", "b"} gives "got:\n  a\n  b"
    // before the expected part.
    return ("got:\n  " + obtenus.join(QStringLiteral("\n  ")) + "\nexpected:\n  "
            + attendus.join(QStringLiteral("\n  ")))
        .toUtf8();
}

// Every file under `racine`, as paths relative to it, sorted.
QStringList fichiersSous(const QString &racine)
{
    QStringList fichiers;
    // Hidden and System entries are listed too, so a stray dot-file or socket in the prefix also
    // counts as unexpected; folders are not listed, so an empty folder is not seen.
    QDirIterator it(racine, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        fichiers << QDir(racine).relativeFilePath(it.next());
    // Sorted, because the order of the directory walk is not fixed and the lists are compared with
    // ==.
    fichiers.sort();
    return fichiers;
}

// The macro holds sizes separated by commas; each entry is used as it stands, both as text in icon
// paths and, through toInt, as the expected pixel size.
QStringList taillesIcone() { return QStringLiteral(TAILLES_ICONE).split(QLatin1Char(',')); }

// What an install holds, relative to its prefix: nothing else (no test, bench or build tool).
QStringList fichiersAttendus()
{
    QStringList attendus{
        QStringLiteral("bin/orvikscup"),
        QStringLiteral("bin/orvikscup-display"),
        QStringLiteral("bin/orvikscup-tablette"),
        QStringLiteral("bin/orvikscup-telecommandes"),
        QStringLiteral("share/applications/orvikscup.desktop"),
    };
    // One square PNG for each size; an entry "48" gives
    // share/icons/hicolor/48x48/apps/orvikscup.png.
    for (const QString &t : taillesIcone())
        attendus << QStringLiteral("share/icons/hicolor/%1x%1/apps/orvikscup.png").arg(t);
    attendus.sort();
    return attendus;
}

// The three programs checked as ELF files; orvikscup-telecommandes, a script, is not in this list
// and so gets no readelf checks.
const QStringList binaires{QStringLiteral("orvikscup"), QStringLiteral("orvikscup-display"),
                           QStringLiteral("orvikscup-tablette")};

// The RPATH and RUNPATH entries of an ELF file, or a failure.
bool cheminsDeRecherche(const QString &binaire, QString *chemins)
{
    // readelf -d prints the dynamic section, where the lines tagged (RPATH) or (RUNPATH) hold the
    // library search paths.
    const Resultat r = executer(QStringLiteral("readelf"), {QStringLiteral("-d"), binaire});
    // Returns false rather than empty text, so a failed readelf fails the caller's check and is
    // not taken as a binary with no search path.
    if (!r.fini || r.code != 0) {
        qWarning("readelf -d %s: %s", qPrintable(binaire), r.sortie.constData());
        return false;
    }
    QStringList lignes;
    for (const QByteArray &ligne : r.sortie.split('\n'))
        if (ligne.contains("(RPATH)") || ligne.contains("(RUNPATH)"))
            lignes << QString::fromLocal8Bit(ligne.trimmed());
    *chemins = lignes.join(QLatin1Char('\n'));
    return true;
}

// The key=value lines of the [Desktop Entry] group.
QMap<QString, QString> lireEntreeBureau(const QString &chemin)
{
    // A file that is missing or cannot be read gives an empty map, so each value checked
    // afterwards compares as an empty string.
    QMap<QString, QString> cles;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return cles;
    bool dansGroupe = false;
    for (const QString &ligne : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Each group header switches the flag, so only the lines between [Desktop Entry] and the
        // next header are kept.
        if (ligne.startsWith(QLatin1Char('[')))
            dansGroupe = ligne == QLatin1String("[Desktop Entry]");
        else if (dansGroupe && ligne.contains(QLatin1Char('=')) && !ligne.startsWith(QLatin1Char('#')))
            cles.insert(ligne.section(QLatin1Char('='), 0, 0), ligne.section(QLatin1Char('='), 1));
    }
    return cles;
}

// Package names of a Depends or Recommends field, alternatives and versions dropped.
QSet<QString> nomsDePaquets(const QString &champ)
{
    QSet<QString> noms;
    // Both ',' and '|' split, so each alternative becomes a name of its own: "libc6 (>= 2.34), a |
    // b" yields libc6, a and b.
    for (const QString &relation : champ.split(QRegularExpression(QStringLiteral("[,|]")), Qt::SkipEmptyParts))
        noms.insert(relation.trimmed().section(QLatin1Char(' '), 0, 0));
    // A relation made only of blanks, as between ", ,", gives an empty name.
    noms.remove(QString());
    return noms;
}

}  // namespace

// initTestCase installs once into prefixe inside travail; each test slot then reads that one
// install, and paquetDebian also writes its package and extracted tree under travail, which is
// removed along with the test object.
class TestInstallation : public QObject {
    Q_OBJECT
    QTemporaryDir travail;
    // Set by initTestCase; installe() builds every path the checks read from it.
    QString prefixe;

    QString installe(const QString &relatif) const { return prefixe + QLatin1Char('/') + relatif; }

private slots:
    void initTestCase()
    {
        QVERIFY(travail.isValid());
        prefixe = travail.filePath(QStringLiteral("prefixe"));
        // --prefix replaces the install prefix set at configure time, so nothing is written
        // outside the temporary folder.
        const Resultat r = executer(QStringLiteral(CHEMIN_CMAKE),
                                    {QStringLiteral("--install"), QStringLiteral(DOSSIER_CONSTRUCTION),
                                     QStringLiteral("--prefix"), prefixe});
        // When initTestCase fails, QtTest runs none of the other test functions, since they would
        // all read a missing install.
        QVERIFY2(r.fini && r.code == 0, r.sortie.constData());
    }

    void contenuExact()
    {
        const QStringList fichiers = fichiersSous(prefixe);
        // Compares the whole list, so one extra file or one missing icon size fails, and the
        // message shows both lists.
        QVERIFY2(fichiers == fichiersAttendus(), ecart(fichiers, fichiersAttendus()).constData());
    }

    void executablesSansCheminVersLesSources_data()
    {
        QTest::addColumn<QString>("nom");
        for (const QString &nom : binaires)
            QTest::newRow(qPrintable(nom)) << nom;
    }
    void executablesSansCheminVersLesSources()
    {
        QFETCH(QString, nom);
        const QString binaire = installe(QStringLiteral("bin/") + nom);
        // Checked before readelf, so a missing binary fails with a plain message.
        QVERIFY(QFileInfo(binaire).isExecutable());
        QString chemins;
        QVERIFY(cheminsDeRecherche(binaire, &chemins));
        // Fails if any search path names the build or source folder; other entries pass here,
        // while paquetDebian requires the packaged binaries to have none at all.
        for (const char *arbre : {DOSSIER_CONSTRUCTION, DOSSIER_SOURCES})
            QVERIFY2(!chemins.contains(QLatin1String(arbre)), qPrintable(chemins));
    }

    // Each installed tool starts from the prefix and answers; the remotes' stand-in, a script,
    // proves that its interpreter and Modbus library are found (a missing one is a traceback).
    void outilsRepondent_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("codeAttendu");
        QTest::addColumn<QByteArray>("attendu");
        QTest::newRow("display") << QStringLiteral("orvikscup-display") << QStringList{QStringLiteral("--help")}
                                 << 0 << QByteArray("--sans-fenetre");
        QTest::newRow("tablette") << QStringLiteral("orvikscup-tablette") << QStringList{QStringLiteral("--help")}
                                  << 0 << QByteArray("--acquitter");
        // Without arguments the telecommandes script is expected to exit with code 1 and print
        // text containing "Modbus".
        QTest::newRow("telecommandes sans argument")
            << QStringLiteral("orvikscup-telecommandes") << QStringList() << 1 << QByteArray("Modbus");
    }
    void outilsRepondent()
    {
        QFETCH(QString, nom);
        QFETCH(QStringList, arguments);
        QFETCH(int, codeAttendu);
        QFETCH(QByteArray, attendu);
        const QString programme = installe(QStringLiteral("bin/") + nom);
        QVERIFY2(QFileInfo(programme).isExecutable(), qPrintable(programme));
        // Run from the temporary folder rather than from the test's own working directory.
        const Resultat r = executer(programme, arguments, travail.path());
        QVERIFY2(r.fini, r.sortie.constData());
        QVERIFY2(r.code == codeAttendu, r.sortie.constData());
        QVERIFY2(r.sortie.contains(attendu), r.sortie.constData());
        // Checked on its own because an uncaught Python exception also exits with status 1, which
        // is the code the telecommandes row expects.
        QVERIFY2(!r.sortie.contains("Traceback"), r.sortie.constData());
    }

    void entreeDeBureau()
    {
        const QString chemin = installe(QStringLiteral("share/applications/orvikscup.desktop"));
        const Resultat r = executer(QStringLiteral("desktop-file-validate"), {chemin});
        // fini is also false when the tool cannot be started, for example when it is not
        // installed.
        QVERIFY2(r.fini, "desktop-file-validate (package desktop-file-utils) did not run");
        // Any warning fails the check, even with exit code 0.
        QVERIFY2(r.code == 0 && r.sortie.trimmed().isEmpty(), r.sortie.constData());

        const QMap<QString, QString> cles = lireEntreeBureau(chemin);
        QCOMPARE(cles.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(cles.value(QStringLiteral("Name")), QStringLiteral("Orvik's Cup"));
        QVERIFY(!cles.value(QStringLiteral("Comment")).isEmpty());
        QVERIFY(!cles.value(QStringLiteral("Categories")).isEmpty());
        QCOMPARE(cles.value(QStringLiteral("Terminal")), QStringLiteral("false"));
        // The menu starts the program by its name on PATH, and finds the icon by its name.
        for (const char *cle : {"Exec", "TryExec"}) {
            // Only the first word counts, so field codes after a space, such as %U, are ignored.
            const QString commande = cles.value(QLatin1String(cle)).section(QLatin1Char(' '), 0, 0);
            QCOMPARE(commande, QStringLiteral("orvikscup"));
            // The menu finds the command through PATH, so it must exist as an executable in the
            // prefix's bin folder.
            QVERIFY(QFileInfo(installe(QStringLiteral("bin/") + commande)).isExecutable());
        }
        QCOMPARE(cles.value(QStringLiteral("Icon")), QStringLiteral("orvikscup"));
    }

    void icone_data()
    {
        QTest::addColumn<int>("taille");
        // One row per icon size, named for example "48x48" and holding the int 48.
        for (const QString &t : taillesIcone())
            QTest::newRow(qPrintable(t + QLatin1Char('x') + t)) << t.toInt();
    }
    void icone()
    {
        QFETCH(int, taille);
        // QImageReader reads the header without decoding the image, so format and size are checked
        // before read().
        QImageReader lecteur(
            installe(QStringLiteral("share/icons/hicolor/%1x%1/apps/orvikscup.png").arg(taille)));
        QCOMPARE(lecteur.format(), QByteArray("png"));
        QCOMPARE(lecteur.size(), QSize(taille, taille));
        // Converted to ARGB32 so qAlpha reads a real alpha value whatever format the file is
        // stored in; a failed read gives a null image, and errorString says why.
        const QImage image = lecteur.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(lecteur.errorString()));
        // The round badge of the window's picture: clear corners, an opaque middle.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // For size 48 this is pixel (24, 24).
        QCOMPARE(qAlpha(image.pixel(taille / 2, taille / 2)), 255);

        const QImage source = QImage(QStringLiteral(DOSSIER_SOURCES "/resources/icones/vol_libre.png"))
                                  .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!source.isNull());
        // Only the size equal to the source file's width is compared pixel by pixel; the other
        // sizes get only the two alpha checks above.
        if (taille == source.width())
            QVERIFY(image == source);
    }

    // The installed program starts from its prefix: its window's constructor writes the logo
    // into the throw-away home's documents folder.
    void programmeDemarre()
    {
        // HOME and TMPDIR point into travail, so the logo and the program's temporary files land
        // in the temporary folder.
        const QString maison = travail.filePath(QStringLiteral("maison"));
        QVERIFY(QDir().mkpath(maison + QStringLiteral("/tmp")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), maison);
        env.insert(QStringLiteral("TMPDIR"), maison + QStringLiteral("/tmp"));
        QProcess programme;
        programme.setProcessEnvironment(env);
        programme.setProcessChannelMode(QProcess::MergedChannels);
        programme.start(installe(QStringLiteral("bin/orvikscup")), QStringList());
        QVERIFY(programme.waitForStarted(attenteMaxMs));
        const QString logo = maison + QStringLiteral("/Documents/Coupe des Orvik/Appli/Logo.png");
        const QDeadlineTimer limite(attenteMaxMs);
        // Polls in 50 ms steps until the logo appears, the program exits or the deadline passes;
        // waitForFinished returns early if the program ends.
        while (!QFile::exists(logo) && programme.state() != QProcess::NotRunning && !limite.hasExpired())
            programme.waitForFinished(50);
        // Both must hold: a program that writes the logo and then crashes fails the check.
        const bool demarre = QFile::exists(logo) && programme.state() == QProcess::Running;
        // Killed whatever the outcome, then waited for, so readAll below holds all its output for
        // the failure message.
        programme.kill();
        programme.waitForFinished(attenteMaxMs);
        QVERIFY2(demarre, programme.readAll().constData());
    }

    void paquetDebian()
    {
        const QString sortie = travail.filePath(QStringLiteral("paquet"));
        // CPack reads the build's own configuration, uses only the DEB generator, and writes into
        // sortie.
        const Resultat cpack = executer(
            QStringLiteral(CHEMIN_CPACK),
            {QStringLiteral("--config"), QStringLiteral(DOSSIER_CONSTRUCTION "/CPackConfig.cmake"),
             QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), sortie});
        QVERIFY2(cpack.fini && cpack.code == 0, cpack.sortie.constData());

        // The host architecture as dpkg names it, for example amd64, gives the expected file name
        // orvikscup_<version>_amd64.deb.
        const Resultat arch = executer(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
        QVERIFY2(arch.fini && arch.code == 0, arch.sortie.constData());
        const QString architecture = QString::fromLatin1(arch.sortie.trimmed());
        const QString deb = sortie + QStringLiteral("/orvikscup_" VERSION_PROJET "_") + architecture
                            + QStringLiteral(".deb");
        // On failure the message lists the files cpack did write.
        QVERIFY2(QFile::exists(deb), qPrintable(QDir(sortie).entryList().join(QLatin1Char(' '))));

        // Reads one control field with dpkg-deb -f; a failed call gives an empty string, so a
        // missing field fails the checks below.
        const auto champ = [&deb](const char *nom) {
            const Resultat r = executer(QStringLiteral("dpkg-deb"),
                                        {QStringLiteral("-f"), deb, QLatin1String(nom)});
            return r.fini && r.code == 0 ? QString::fromUtf8(r.sortie.trimmed()) : QString();
        };
        QCOMPARE(champ("Package"), QStringLiteral("orvikscup"));
        QCOMPARE(champ("Version"), QStringLiteral(VERSION_PROJET));
        QCOMPARE(champ("Architecture"), architecture);
        // The Maintainer field must look like "Name <user@host>".
        QVERIFY(champ("Maintainer").contains(QRegularExpression(QStringLiteral(".+ <.+@.+>"))));
        QVERIFY(!champ("Section").isEmpty());
        QVERIFY(!champ("Description").isEmpty());
        // Found by dpkg-shlibdeps in the binaries, and what the program loads by itself.
        const QSet<QString> depend = nomsDePaquets(champ("Depends"));
        for (const char *paquet : {"libc6", "libqt5widgets5", "libqt5serialport5", "libqt5multimedia5",
                                   "libqt5printsupport5", "libqt5network5", "libqrencode4",
                                   "libqt5multimedia5-plugins", "gstreamer1.0-plugins-good",
                                   "qttranslations5-l10n", "fonts-liberation"})
            QVERIFY2(depend.contains(QLatin1String(paquet)), paquet);
        // The stand-ins' needs are not forced on the program.
        const QSet<QString> recommande = nomsDePaquets(champ("Recommends"));
        // Each of these must be recommended and must not also be a hard dependency.
        for (const char *paquet : {"python3-pymodbus", "python3-serial-asyncio", "socat"}) {
            QVERIFY2(recommande.contains(QLatin1String(paquet)), paquet);
            QVERIFY2(!depend.contains(QLatin1String(paquet)), paquet);
        }

        // The same files as an install under /usr, owned by root, the binaries stripped and
        // runnable from where the package put them.
        const Resultat contenu = executer(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
        QVERIFY2(contenu.fini && contenu.code == 0, contenu.sortie.constData());
        QStringList fichiers;
        for (const QByteArray &ligne : contenu.sortie.split('\n')) {
            // dpkg-deb -c lists entries the way tar does; only lines beginning with '-', regular
            // files, are kept, so folders and links are skipped.
            if (!ligne.startsWith('-'))
                continue;
            // The owner/group column of each file must read root/root.
            QVERIFY2(ligne.contains(" root/root "), ligne.constData());
            // 7 is the length of " ./usr/", so "... ./usr/bin/orvikscup" becomes "bin/orvikscup",
            // the same form as fichiersAttendus.
            fichiers << QString::fromUtf8(ligne.mid(ligne.indexOf(" ./usr/") + 7));
        }
        fichiers.sort();
        QVERIFY2(fichiers == fichiersAttendus(), ecart(fichiers, fichiersAttendus()).constData());

        const QString extrait = travail.filePath(QStringLiteral("extrait"));
        // dpkg-deb -x only unpacks the files into extrait; nothing is installed on the system.
        const Resultat x = executer(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, extrait});
        QVERIFY2(x.fini && x.code == 0, x.sortie.constData());
        for (const QString &nom : binaires) {
            const QString binaire = extrait + QStringLiteral("/usr/bin/") + nom;
            QString chemins;
            QVERIFY(cheminsDeRecherche(binaire, &chemins));
            // The packaged binaries must carry no RPATH or RUNPATH at all.
            QVERIFY2(chemins.isEmpty(), qPrintable(nom + QLatin1Char(' ') + chemins));
            const Resultat sections = executer(QStringLiteral("readelf"), {QStringLiteral("-S"), binaire});
            QVERIFY2(sections.fini && sections.code == 0, sections.sortie.constData());
            // A binary without a .debug_info section is taken to be stripped.
            QVERIFY2(!sections.sortie.contains(".debug_info"), qPrintable(nom + QStringLiteral(" not stripped")));
        }
        // Runs the unpacked display binary where the package put it, which shows that it finds its
        // libraries without any search path into the build tree.
        const Resultat aide = executer(extrait + QStringLiteral("/usr/bin/orvikscup-display"),
                                       {QStringLiteral("--help")}, travail.path());
        QVERIFY2(aide.fini && aide.code == 0 && aide.sortie.contains("--sans-fenetre"), aide.sortie.constData());
    }
};

ORVIK_TEST_MAIN_CORE(TestInstallation)
#include "test_installation.moc"
