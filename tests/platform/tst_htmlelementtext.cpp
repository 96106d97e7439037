/*
 * Checks the text that HtmlElementText::innerTextById takes from a page for the element with the
 * id result_box. Each row pairs a piece of HTML with the expected text, and innerText runs it
 * through that one call. The rows cover finding the element, finding its end, and turning its
 * content into plain text.
 */
#include "platform/HtmlElementText.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestHtmlElementText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void innerText_data()
    {
        QTest::addColumn<QString>("html");
        // No value means that no element matched; an empty string means that one was found and has
        // no text. The comparison keeps the two apart.
        QTest::addColumn<std::optional<QString>>("expected");
        const auto text = [](const QString &s) { return std::optional<QString>(s); };

        QTest::newRow("simple") << u"<html><body><div id=\"result_box\">Hello</div></body></html>"_s << text(u"Hello"_s);
        // The first closing div belongs to the inner one and must not end the element. The text
        // tail comes after the element and stays out.
        QTest::newRow("nested elements of the same kind")
            << u"<div id=\"result_box\"><div><span>Good</span> <span>morning</span></div></div><div>tail</div>"_s
            << text(u"Good morning"_s);
        QTest::newRow("single quotes and other attributes")
            << u"<SPAN class='t' ID='result_box' lang=en>Dear&nbsp;Sir &amp; Madam</SPAN>"_s << text(u"Dear\u00a0Sir & Madam"_s);
        QTest::newRow("unquoted id") << u"<p id=result_box>Yes</p>"_s << text(u"Yes"_s);
        QTest::newRow("white space collapsed, breaks kept")
            << u"<div id=\"result_box\">\n  Line   one<br>\n  Line two<br/>Line three\n</div>"_s
            << text(u"Line one\nLine two\nLine three"_s);
        // Decimal 72 is H and hexadecimal 65 is e. Zero and the lone surrogate D800 stand for no
        // valid character, and each becomes U+FFFD.
        QTest::newRow("numeric references") << u"<b id=\"result_box\">&#72;&#x65;llo &#8364; &#0; &#xD800;</b>"_s
                                            << text(u"Hello € \ufffd \ufffd"_s);
        QTest::newRow("escaped markup stays text") << u"<i id=\"result_box\">&lt;b&gt;x&lt;/b&gt; &unknown;</i>"_s
                                                   << text(u"<b>x</b> &unknown;"_s);
        QTest::newRow("comments and scripts dropped")
            << u"<div id=\"result_box\">a<!-- <div> -->b<script>var x = '<div>';</script>c</div>"_s << text(u"abc"_s);
        QTest::newRow("empty element") << u"<div id=\"result_box\"></div>"_s << text(QString());
        // An input has no content, and its value attribute does not count as text.
        QTest::newRow("void element") << u"<input id=\"result_box\" value=\"x\">"_s << text(QString());
        QTest::newRow("unclosed element runs to the end") << u"<div id=\"result_box\">Hello"_s << text(u"Hello"_s);
        QTest::newRow("longer id does not count") << u"<div id=\"result_boxes\">no</div>"_s << std::optional<QString>();
        QTest::newRow("id in a data attribute does not count")
            << u"<div data-id=\"result_box\">no</div>"_s << std::optional<QString>();
        QTest::newRow("id compared with case") << u"<div id=\"Result_Box\">no</div>"_s << std::optional<QString>();
        QTest::newRow("no element") << u"<html><body>Fehler</body></html>"_s << std::optional<QString>();
        // The _s literal carries its length, so the leading null character does not cut the string
        // short.
        QTest::newRow("not HTML") << u"\u0000\u0001<<>>"_s << std::optional<QString>();
    }
    void innerText()
    {
        QFETCH(QString, html);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(HtmlElementText::innerTextById(html, u"result_box"_s), expected);
    }
};

QTEST_APPLESS_MAIN(TestHtmlElementText)
#include "tst_htmlelementtext.moc"
