#pragma once

#include <QString>

namespace kd {

// What the online application's short mail is made of: the boxes of the applicant's and the
// employer's pages and the record's job-offer fields.
struct OnlineMailInput
{
    // The applicant (page 1).
    QString vorname;
    QString name;
    QString strasse;
    QString plz;
    QString ort;
    QString telefon;
    QString mail;
    // The employer (page 2).
    QString firma;
    QString abteilung;
    QString ansprechpartner; // `FirmaAnredeBox`: the contact's name
    QString firmaStrasse;
    QString firmaOrt;
    QString geschlecht; // "Herr", "Frau", "Fräulein"
    // The job offer.
    QString beruf;
    QString stellenAngebot; // "j", "n" or empty
    QString zeitung;
    QString quelle;
    QString artikel; // "den", "dem", "der"
    QString anzeigendatum;
    int einleitung = 0; // 1, 2, 3 or 0
    QString einleitungssatz1;
    QString einleitungssatz2;
    QString einleitungssatz;
    bool pupil = false;      // `SchuelerversionFlag` = 1
    bool internship = false; // `PraktikumFlag` = 1
    QString keptMailtext;    // `OnlineMailtext`
};

// The subject, the opening sentence and the text of the online application's mail, the prepared
// opening sentences of an application without job offer, and the article of a newspaper name.
namespace OnlineMailText {

// The article that the end of a newspaper's or source's name asks for ("den", "dem", "der"), or
// empty when no ending matches; a later matching ending wins, upper and lower case count.
QString artikelFuer(const QString &name);

// The subject box after the rules: `current` is the box's text, `kept` the subject kept from
// the last closing of the window.
QString betreff(const QString &current, const QString &kept, const QString &beruf, bool pupil, bool internship);

// The prepared first and second opening sentences when the record holds none.
QString einleitungssatz1(const QString &beruf, bool pupil);
QString einleitungssatz2(int berufsArt, bool pupil, const QString &beruf);
// The preset of the own sentence; a text starting with "(Eigener" is never stored.
QString eigenerVorschlag();

// The opening sentence of the mail (empty when no rule gives one).
QString eroeffnung(const OnlineMailInput &in);
QString anrede(const OnlineMailInput &in);
// The whole mail text, lines separated by CR LF, without a final line break.
QString mailText(const OnlineMailInput &in);

} // namespace OnlineMailText

} // namespace kd
