// Frames of the remote-control bus as byte strings: CRC, instructions, journal texts,
// reassembly of answers from the pieces a port delivers, decoding of the registers.
#include "commun/environnement_test.h"
#include "modbus/modele_table_modbus.h"
#include "modbus/ports_serie.h"

#include <QAbstractItemModelTester>
#include "modbus/trames_modbus.h"

namespace {
// QByteArray::fromHex skips characters that are not hex digits, so the space inside a row such as
// "02030000000704 3B" leaves the bytes unchanged.
QByteArray hex(const char *texte) { return QByteArray::fromHex(texte); }

// A read answer of seven registers from `adresse`, with its CRC.
QByteArray lecture(int adresse, QVector<int> registres)
{
    QByteArray t;
    // The header is the address, function 0x03 and the byte count 0x0E. That count is 14: seven
    // registers at two bytes each, high byte first, so 0x0102 goes out as 01 02. With the two CRC
    // bytes every frame built here is 3 + 14 + 2 = 19 bytes long.
    t.append(char(adresse)).append(char(0x03)).append(char(0x0E));
    for (int r : registres)
        t.append(char(r >> 8)).append(char(r & 0xFF));
    TramesModbus::ajouterCrc(t);
    return t;
}
// The argument is taken by value, so the caller's array gets no CRC. Rows built with avecCrc check
// only the layout of a frame, because their CRC comes from the code under test. Rows with literal
// CRC bytes check the CRC value itself.
QByteArray avecCrc(QByteArray t)
{
    TramesModbus::ajouterCrc(t);
    return t;
}
}  // namespace

class TestTramesModbus : public QObject {
    Q_OBJECT
private slots:
    void crc_data()
    {
        QTest::addColumn<QByteArray>("octets");
        // The two bytes follow the data directly, so each expected frame is simply octets + crc.
        QTest::addColumn<QByteArray>("crc");  // as it goes on the wire, low byte first
        QTest::addRow("lecture de la 1") << hex("010300000007") << hex("0408");
        QTest::addRow("lecture de la 2") << hex("020300000007") << hex("043B");
        QTest::addRow("reset de toutes") << hex("00100001000102BC01") << hex("1B11");
        // "123456789" is the usual check input of CRC-16/MODBUS. Its result 0x4B37 appears low
        // byte first as 37 4B, which tests the algorithm apart from any frame of the bus.
        QTest::addRow("controle CRC-16/MODBUS") << QByteArray("123456789") << hex("374B");
    }
    void crc()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QByteArray, crc);
        // The input is copied so that octets stays unchanged for the comparison with octets + crc.
        QByteArray trame = octets;
        TramesModbus::ajouterCrc(trame);
        QCOMPARE(trame, octets + crc);
        QVERIFY(TramesModbus::crcValide(trame));
        // Flipping the lowest bit of the last CRC byte must make crcValide fail, so the check
        // really compares the appended bytes.
        trame[trame.size() - 1] = char(trame.at(trame.size() - 1) ^ 0x01);
        QVERIFY(!TramesModbus::crcValide(trame));
    }

    void instructions_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QByteArray>("trame");  // CRC included
        QTest::addColumn<QString>("suffixe");
        // The literal 04 3B is the CRC from the crc_data table, so this row ties the instruction
        // builder to a known CRC value.
        QTest::addRow("lecture de la 2") << TramesModbus::instructionLecture(2) << hex("02030000000704 3B")
                                         << " : Lecture registres Téléco. #2";
        QTest::addRow("lecture de la 10") << TramesModbus::instructionLecture(10)
                                          << avecCrc(hex("0A0300000007")) << " : Lecture registres Téléco. #10";
        QTest::addRow("reset") << "00100001000102BC01" << hex("00100001000102BC011B11") << " : ***** RESET *****";
        QTest::addRow("pause") << "00100001000102BC02" << avecCrc(hex("00100001000102BC02")) << " : ***** PAUSE *****";
        QTest::addRow("resume") << "00100001000102BC03" << avecCrc(hex("00100001000102BC03"))
                                << " : ***** RESUME *****";
        QTest::addRow("run") << "00100001000102BC04" << avecCrc(hex("00100001000102BC04")) << " : ***** RUN *****";
        QTest::addRow("numero 255 dans la 1") << TramesModbus::instructionNumero(1, 255)
                                              << avecCrc(hex("0110000200010200FF")) << " : Ecriture numOrvik Téléco. #1";
        // 70000 is 0x11170 in hex. Only its last four hex digits, 1170, reach the register value.
        QTest::addRow("numero 70000: ses 4 derniers chiffres")
            << TramesModbus::instructionNumero(3, 70000) << avecCrc(hex("03100002000102" "1170"))
            << " : Ecriture numOrvik Téléco. #3";
        QTest::addRow("999 dans la 10") << TramesModbus::instructionAucun(10) << avecCrc(hex("0A10000200010203E7"))
                                        << " : Ecriture Orvik 999 Téléco. #10";
        // Any pair holding a non-hex character is dropped whole. "zz" and "--" vanish and leave
        // 010300000007, the same bytes as the read instruction for address 1.
        QTest::addRow("paires non hexadecimales ecartees") << "0103zz0000--0007" << avecCrc(hex("010300000007"))
                                                           << " : Lecture registres Téléco. #1";
        // "01030" has an odd length: its trailing "0" has no partner and is dropped, leaving 01 03
        // 00. The suffix is empty because no known instruction matches.
        QTest::addRow("dernier caractere seul") << "01030" << avecCrc(hex("010300")) << "";
        // "+1" is refused as a pair even though "1" alone is a hex digit, so only 01 is left.
        QTest::addRow("signe refuse") << "01+1" << avecCrc(hex("01")) << "";
    }
    void instructions()
    {
        QFETCH(QString, instruction);
        QFETCH(QByteArray, trame);
        QFETCH(QString, suffixe);
        QByteArray octets = TramesModbus::octetsInstruction(instruction);
        TramesModbus::ajouterCrc(octets);
        // Both sides are compared as spaced uppercase hex, so a failure prints readable bytes and
        // ignores the case of the instruction string.
        QCOMPARE(octets.toHex(' ').toUpper(), trame.toHex(' ').toUpper());
        const QString texte = TramesModbus::texteOctets(octets);
        // texteOctets writes each byte as an uppercase pair followed by a space, hence the single
        // trailing space.
        QCOMPARE(texte, QString::fromLatin1(trame.toHex(' ').toUpper()) + QLatin1Char(' '));
        // The suffix is derived from the journal text, not from the instruction string, so it must
        // recognise frames that were already rendered.
        QCOMPARE(TramesModbus::suffixeEmission(texte), suffixe);
    }

    // The case of the built strings is fixed here: the read and number builders give lowercase
    // hex, the 999 builder uppercase. octetsInstruction accepts both cases.
    void instructionsEnMinuscules()
    {
        QCOMPARE(TramesModbus::instructionLecture(10), QStringLiteral("0a0300000007"));
        QCOMPARE(TramesModbus::instructionNumero(1, 255), QStringLiteral("0110000200010200ff"));
        QCOMPARE(TramesModbus::instructionAucun(4), QStringLiteral("0410000200010203E7"));
    }

    // Each row: the pieces as the port delivers them, and the answers cut after each piece.
    void reassemblage_data()
    {
        // Each piece is appended to one buffer. For each piece, trames lists the frames extraire
        // returns after it, and reste is what stays in the buffer at the end.
        QTest::addColumn<QList<QByteArray>>("morceaux");
        QTest::addColumn<QList<QList<QByteArray>>>("trames");
        QTest::addColumn<QByteArray>("reste");
        const QByteArray l1 = lecture(1, {0x0102, 1, 17, 1, 5, 2, 0});
        const QByteArray l2 = lecture(2, {0x0102, 2, 4, 0, 0, 0, 0});
        // The write echo is 6 bytes plus CRC, 8 in all. The exception answer is 3 bytes plus CRC,
        // 5 in all.
        const QByteArray echo = avecCrc(hex("011000020001"));
        const QByteArray exception = avecCrc(hex("018302"));
        // After the first 8 of its 19 bytes nothing can be cut. The remaining 11 complete the
        // frame.
        QTest::addRow("en deux morceaux, 8 puis 11")
            << QList<QByteArray>{l1.left(8), l1.mid(8)} << QList<QList<QByteArray>>{{}, {l1}} << QByteArray();
        // Nineteen one-byte pieces: 18 calls return nothing and the 19th returns l1 whole.
        QTest::addRow("octet par octet") << [&] {
            QList<QByteArray> m;
            for (char c : l1)
                m << QByteArray(1, c);
            return m;
        }() << [&] {
            QList<QList<QByteArray>> t;
            for (int i = 0; i < l1.size() - 1; ++i)
                t << QList<QByteArray>{};
            t << QList<QByteArray>{l1};
            return t;
        }() << QByteArray();
        QTest::addRow("deux reponses ensemble")
            << QList<QByteArray>{l1 + l2} << QList<QList<QByteArray>>{{l1, l2}} << QByteArray();
        // l1 is cut at 19 bytes. The 5 bytes of l2 wait in the buffer until its other 14 arrive.
        QTest::addRow("une reponse et le debut de la suivante")
            << QList<QByteArray>{l1 + l2.left(5), l2.mid(5)} << QList<QList<QByteArray>>{{l1}, {l2}} << QByteArray();
        QTest::addRow("echo d'ecriture") << QList<QByteArray>{echo} << QList<QList<QByteArray>>{{echo}} << QByteArray();
        QTest::addRow("exception coupee a 5 octets, la suivante intacte")
            << QList<QByteArray>{exception + l2} << QList<QList<QByteArray>>{{exception, l2}} << QByteArray();
        QTest::addRow("exception apres une lecture")
            << QList<QByteArray>{l1, exception + echo} << QList<QList<QByteArray>>{{l1}, {exception, echo}}
            << QByteArray();
        // Function 0x07 has no known length. extraire cuts at the length of the last frame it
        // recognised, the echo's 8 bytes, so the 10 bytes give one 8-byte frame and leave 00 11.
        QTest::addRow("fonction inconnue: la derniere longueur connue")
            << QList<QByteArray>{echo, hex("0107AABBCCDDEEFF0011")}
            << QList<QList<QByteArray>>{{echo}, {hex("0107AABBCCDDEEFF")}} << hex("0011");
        // No length has been recognised yet in this Reassemblage, so the whole buffer leaves as
        // one frame and the buffer is left empty.
        QTest::addRow("bruit sans longueur connue: tout le tampon")
            << QList<QByteArray>{hex("FF00")} << QList<QList<QByteArray>>{{hex("FF00")}} << QByteArray();
        // A single byte cannot show the function, so it stays in the buffer and nothing is
        // returned.
        QTest::addRow("un seul octet attend") << QList<QByteArray>{hex("01")} << QList<QList<QByteArray>>{{}}
                                              << hex("01");
    }
    void reassemblage()
    {
        QFETCH(QList<QByteArray>, morceaux);
        QFETCH(QList<QList<QByteArray>>, trames);
        QFETCH(QByteArray, reste);
        // One Reassemblage serves the whole row, because the last recognised length carries over
        // from one call to the next.
        TramesModbus::Reassemblage r;
        QByteArray tampon;
        // extraire removes from tampon the bytes of the frames it returns, which is why reste is
        // checked on the same buffer.
        for (int i = 0; i < morceaux.size(); ++i) {
            tampon += morceaux.at(i);
            QCOMPARE(r.extraire(tampon), trames.at(i));
        }
        QCOMPARE(tampon, reste);
    }

    void tamponBorne()
    {
        // A read announcing 250 bytes that never come, then noise: the buffer stays bounded.
        TramesModbus::Reassemblage r;
        // A read with byte count 0xFA announces 3 + 250 + 2 = 255 bytes. The 100 × 40 = 4000 bytes
        // of 0x55 that follow would pass any bound unless extraire drops bytes while it waits.
        QByteArray tampon = hex("0103FA");
        for (int i = 0; i < 100; ++i) {
            tampon += QByteArray(40, char(0x55));
            r.extraire(tampon);
            QVERIFY(tampon.size() <= TramesModbus::Reassemblage::TailleMaxTampon);
        }
    }

    void decodage()
    {
        TramesModbus::Registres r;
        // The answer comes from address 3 and carries the seven registers in the order firmware,
        // then the six values checked below.
        QVERIFY(TramesModbus::decoderLecture(lecture(3, {0x0102, 3, 17, 1, 5, 2, 7}), r));
        QCOMPARE(r.adresse, 3);
        QCOMPARE(r.orvik, 17);
        QCOMPARE(r.decollage, 1);
        QCOMPARE(r.points, 5);
        QCOMPARE(r.touchAndGo, 2);
        QCOMPARE(r.loopings, 7);
        // The first register 0x0102 is shown as V1.2. The text starts with 20 spaces.
        QCOMPARE(TramesModbus::texteRegistres(r),
                 QString(20, ' ') + QStringLiteral("@/FIRMWARE/ORVIK/DECO/PTS/TG/LOOP : 3/V1.2/17/1/5/2/7"));
        QByteArray faux = lecture(3, {0x0102, 3, 17, 1, 5, 2, 7});
        // Byte 8 lies inside the register bytes (3 to 16), so only the CRC can reveal the change,
        // and decoderLecture must refuse the frame.
        faux[8] = char(faux.at(8) ^ 0x01);
        QVERIFY(!TramesModbus::decoderLecture(faux, r));
        // A write echo with a valid CRC is still not a read answer.
        QVERIFY(!TramesModbus::decoderLecture(avecCrc(hex("011000020001")), r));
        // 0x83 is function 0x03 with its high bit set, the Modbus form of an exception answer.
        QVERIFY(TramesModbus::estException(avecCrc(hex("018302"))));
        QVERIFY(!TramesModbus::estException(lecture(1, {0, 0, 0, 0, 0, 0, 0})));
    }

    // The journal keeps its newest lines and tells the views what went.
    void journalBorne()
    {
        // The journal is bounded at 5 lines. The tester checks every insertion and removal the
        // model signals against its rowCount.
        ModeleTableModbus modele(nullptr, 5);
        QAbstractItemModelTester testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 0; i < 8; ++i)
            modele.ajouter(QStringLiteral("ligne %1").arg(i));
        QCOMPARE(modele.lignes().size(), 5);
        QCOMPARE(modele.rowCount(), 5);
        // Eight lines went in, so "ligne 0" to "ligne 2" were dropped from the front.
        QCOMPARE(modele.index(0, 0).data().toString(), QStringLiteral("ligne 3"));
        QCOMPARE(modele.lignes().last(), QStringLiteral("ligne 7"));
        modele.effacer();
        QVERIFY(modele.lignes().isEmpty());
        QCOMPARE(modele.rowCount(), 0);
        // The window's journal has the long bound.
        ModeleTableModbus fenetre;
        // One line more than LignesMax drops only "0", so the oldest kept line is "1".
        for (int i = 0; i < ModeleTableModbus::LignesMax + 1; ++i)
            fenetre.ajouter(QString::number(i));
        QCOMPARE(fenetre.lignes().size(), ModeleTableModbus::LignesMax);
        QCOMPARE(fenetre.lignes().first(), QStringLiteral("1"));
    }

    void portsEnOrdreNaturel()
    {
        // The duplicate "ttyS2" is kept once. Numeric suffixes compare as numbers, so ttyS2 comes
        // before ttyS10, and prefixes compare as text, so ttyACM comes before ttyS, which comes
        // before ttyUSB.
        QCOMPARE(PortsSerie::trier({"ttyS10", "ttyUSB0", "ttyS2", "ttyACM1", "ttyS1", "ttyS2"}),
                 (QStringList{"ttyACM1", "ttyS1", "ttyS2", "ttyS10", "ttyUSB0"}));
        QCOMPARE(PortsSerie::trier({"COM12", "COM3", "COM1"}), (QStringList{"COM1", "COM3", "COM12"}));
    }
};

ORVIK_TEST_MAIN_CORE(TestTramesModbus)
#include "test_trames_modbus.moc"
