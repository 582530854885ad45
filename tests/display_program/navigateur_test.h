/*
 * Drives one headless browser for a test: demarrer must come first, as it starts the driver
 * process, waits until it answers and opens a session. Every later call goes through commande,
 * which adds the session path, and then through requete, which sends JSON and blocks on a local
 * event loop for at most attenteMs_. arreter ends the session and then the process, and the
 * destructor calls it.
 */
#pragma once
// A real browser for the live page: Debian's headless chromium, driven through chromedriver's
// WebDriver protocol (JSON over HTTP) with Qt's own network classes.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>

class Navigateur {
public:
    ~Navigateur() { arreter(); }

    // Starts chromedriver on a free port and opens a session of a headless chromium whose
    // profile lives in `dossier`. Empty on success, else what went wrong.
    QString demarrer(const QString &dossier, int largeur, int hauteur, int attenteMs)
    {
        // The same wait bounds every later request.
        attenteMs_ = attenteMs;
        // Listening on port 0 lets the system pick a free port; it is closed at once so
        // chromedriver can bind it.
        QTcpServer libre;
        if (!libre.listen(QHostAddress::LocalHost, 0))
            return QStringLiteral("aucun port libre");
        const quint16 port = libre.serverPort();
        libre.close();
        pilote_.setProgram(QStringLiteral("/usr/bin/chromedriver"));
        pilote_.setArguments({QStringLiteral("--port=%1").arg(port)});
        pilote_.setProcessChannelMode(QProcess::MergedChannels);
        pilote_.start();
        if (!pilote_.waitForStarted(attenteMs))
            return QStringLiteral("chromedriver ne démarre pas");
        base_ = QStringLiteral("http://127.0.0.1:%1").arg(port);
        QJsonObject reponse;
        QElapsedTimer t;
        t.start();
        // The driver takes a moment before it listens.
        while ((reponse = requete("GET", QStringLiteral("/status"))).isEmpty() && t.elapsed() < attenteMs) {
            QEventLoop boucle;
            // A local event loop keeps Qt's network events running during the pause.
            QTimer::singleShot(100, &boucle, &QEventLoop::quit);
            boucle.exec();
        }
        QDir().mkpath(dossier);
        const QJsonArray args{QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                              QStringLiteral("--disable-gpu"), QStringLiteral("--disable-dev-shm-usage"),
                              QStringLiteral("--no-first-run"), QStringLiteral("--user-data-dir=") + dossier,
                              QStringLiteral("--window-size=%1,%2").arg(largeur).arg(hauteur)};
        const QJsonObject options{{QStringLiteral("binary"), QStringLiteral("/usr/bin/chromium")},
                                  {QStringLiteral("args"), args}};
        const QJsonObject capacites{
            {QStringLiteral("alwaysMatch"),
             QJsonObject{{QStringLiteral("browserName"), QStringLiteral("chrome")}, {QStringLiteral("goog:chromeOptions"), options}}}};
        reponse = requete("POST", QStringLiteral("/session"), QJsonObject{{QStringLiteral("capabilities"), capacites}});
        // The WebDriver new-session answer holds the id under value.sessionId; it stays empty on
        // any failure.
        session_ = reponse.value(QStringLiteral("value")).toObject().value(QStringLiteral("sessionId")).toString();
        if (session_.isEmpty())
            return QStringLiteral("pas de session : ") + QString::fromUtf8(QJsonDocument(reponse).toJson(QJsonDocument::Compact))
                   + QString::fromUtf8(pilote_.readAll());
        return {};
    }

    bool ouvrir(const QString &url)
    {
        // True whenever the driver answered with a JSON object in time; an empty object means no
        // answer or a body that is not JSON.
        return !commande("POST", QStringLiteral("/url"), QJsonObject{{QStringLiteral("url"), url}}).isEmpty();
    }

    // Runs a script in the page (its body, with "return" for a value) and gives back the value.
    QJsonValue executer(const QString &script)
    {
        const QJsonObject r = commande("POST", QStringLiteral("/execute/sync"),
                                       QJsonObject{{QStringLiteral("script"), script}, {QStringLiteral("args"), QJsonArray()}});
        return r.value(QStringLiteral("value"));
    }

    // The page's viewport, as a phone or a desktop shows it (headless windows have a minimum
    // width wider than a phone: the size is emulated, as the browser's device mode does).
    bool taille(int largeur, int hauteur, bool mobile)
    {
        const QJsonObject parametres{{QStringLiteral("width"), largeur}, {QStringLiteral("height"), hauteur},
                                     {QStringLiteral("deviceScaleFactor"), 1}, {QStringLiteral("mobile"), mobile}};
        // Goes through chromedriver's CDP pass-through; a scale factor of 1 gives one device pixel
        // per CSS pixel.
        return !commande("POST", QStringLiteral("/goog/cdp/execute"),
                         QJsonObject{{QStringLiteral("cmd"), QStringLiteral("Emulation.setDeviceMetricsOverride")},
                                     {QStringLiteral("params"), parametres}})
                    .isEmpty();
    }

    bool capture(const QString &fichier)
    {
        // The screenshot arrives as a base64 PNG string; any failure yields no bytes, and then no
        // file is opened.
        const QByteArray png = QByteArray::fromBase64(
            commande("GET", QStringLiteral("/screenshot")).value(QStringLiteral("value")).toString().toLatin1());
        QFile f(fichier);
        return !png.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(png) == png.size();
    }

    void arreter()
    {
        // The session is deleted before the driver stops, so the driver closes its browser; a
        // second call finds nothing left to do.
        if (!session_.isEmpty())
            requete("DELETE", QStringLiteral("/session/") + session_);
        session_.clear();
        if (pilote_.state() != QProcess::NotRunning) {
            pilote_.terminate();
            if (!pilote_.waitForFinished(5000))
                pilote_.kill();
            pilote_.waitForFinished(5000);
        }
    }

private:
    QJsonObject commande(const char *verbe, const QString &chemin, const QJsonObject &corps = {})
    {
        // Before demarrer the session id is empty, so the path lacks an id.
        return requete(verbe, QStringLiteral("/session/") + session_ + chemin, corps);
    }

    QJsonObject requete(const char *verbe, const QString &chemin, const QJsonObject &corps = {})
    {
        QNetworkRequest q(QUrl(base_ + chemin));
        q.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // GET and DELETE carry no body; the other verbs send compact JSON, which is {} when no
        // body is given.
        const QByteArray octets = qstrcmp(verbe, "GET") == 0 || qstrcmp(verbe, "DELETE") == 0
                                      ? QByteArray()
                                      : QJsonDocument(corps).toJson(QJsonDocument::Compact);
        QNetworkReply *r = reseau_.sendCustomRequest(q, verbe, octets);
        QEventLoop boucle;
        QObject::connect(r, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
        // Whichever comes first, finished or the timer, ends the loop; an unfinished reply gives
        // an empty object.
        QTimer::singleShot(attenteMs_, &boucle, &QEventLoop::quit);
        // A reply already finished needs no wait, which would otherwise last until the timer.
        if (!r->isFinished())
            boucle.exec();
        const QJsonObject o = r->isFinished() ? QJsonDocument::fromJson(r->readAll()).object() : QJsonObject();
        r->deleteLater();
        return o;
    }

    QProcess pilote_;
    QNetworkAccessManager reseau_;
    QString base_;
    QString session_;
    // Used only if requete runs before demarrer sets it.
    int attenteMs_ = 30000;
};
