/*
 * Turns a packaged JSON asset into a page layout by laying its values over the struct's defaults.
 * Load fetches the asset and hands its bytes to FromJson, which passes each listed member to the
 * read overload for its type. The overloads all go through readAs, so presence and type are
 * checked in one place. A field of the wrong type costs that field alone, and a missing or
 * malformed asset still gives a complete layout with the caller's footer text.
 */
#include "report/PdfReportProperties.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace {

void wrongType(const QString& key) {
    platform::Log::warning(lcReport(),
                           QStringLiteral("Report layout field \"%1\" keeps its default").arg(key));
}

// A field present with the right kind of value takes it; any other value keeps the default.
template <class T, class Convert>
void readAs(const QJsonObject& o, const QString& key, T& field, bool (QJsonValue::*fits)() const,
            Convert convert) {
    const QJsonValue v = o.value(key);
    // An absent key is normal and stays silent. An explicit null counts as present, so it reaches
    // the warning below.
    if (v.isUndefined())
        return;
    if ((v.*fits)())
        field = convert(v);
    else
        wrongType(key);
}

void read(const QJsonObject& o, const QString& key, int& field) {
    // JSON has a single number type, so isDouble also accepts whole numbers such as 595.
    readAs(o, key, field, &QJsonValue::isDouble, [](const QJsonValue& v) { return v.toInt(); });
}

void read(const QJsonObject& o, const QString& key, QString& field) {
    readAs(o, key, field, &QJsonValue::isString, [](const QJsonValue& v) { return v.toString(); });
}

void read(const QJsonObject& o, const QString& key, Color32& field) {
    readAs(o, key, field, &QJsonValue::isObject, [&field](const QJsonValue& v) {
        const QJsonObject c = v.toObject();
        // Starting from the current colour lets an asset give some channels only: {"g": 0} over
        // {236, 102, 8, 255} gives {236, 0, 8, 255}. A channel of the wrong type is logged under
        // its own short key, such as "g".
        Color32 color = field;
        read(c, QStringLiteral("r"), color.r);
        read(c, QStringLiteral("g"), color.g);
        read(c, QStringLiteral("b"), color.b);
        read(c, QStringLiteral("a"), color.a);
        return color;
    });
}

}  // namespace

PdfReportProperties PdfReportProperties::FromJson(const QByteArray& json,
                                                  const QString& defaultFooterText) {
    PdfReportProperties p;
    p.footerText = defaultFooterText;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    // A parse error yields a null document, so this test catches malformed and empty text as well
    // as a top-level array.
    if (!doc.isObject()) {
        platform::Log::warning(lcReport(), QStringLiteral("Report layout is no JSON object"));
        return p;
    }
    const QJsonObject o = doc.object();
// The macro makes the member's spelling the JSON key, capitals included, so renaming a member
// changes what an asset must contain.
#define FIELD(name) read(o, QStringLiteral(#name), p.name)
    FIELD(pageWidth);
    FIELD(pageHeight);
    FIELD(headerLeftPositionX);
    FIELD(headerBottomPositionY);
    FIELD(headerTextSize);
    FIELD(headerTextColor);
    FIELD(headerLineX);
    FIELD(headerLineY);
    FIELD(headerLineThickness);
    FIELD(headerLogoRightPositionX);
    FIELD(headerLogoBottomPositionY);
    FIELD(headerLogoWidth);
    FIELD(headerLogoHeight);
    FIELD(InfoTextSymbolPositionX);
    FIELD(InfoTextSymbolPositionY);
    FIELD(InfoSymbolSize);
    FIELD(InfoTextDataPositionX);
    FIELD(InfoTextDataPositionY);
    FIELD(InfoTextLineSpace);
    FIELD(InfoTextSize);
    FIELD(InfoTextColor);
    FIELD(measurementPositionX);
    FIELD(measurementPositionY1);
    FIELD(measurementPositionY2);
    FIELD(measurementPositionY3);
    FIELD(measurementImageMaxHeight);
    FIELD(measurementImageMaxWidth);
    FIELD(measurementText2ImageOffset);
    FIELD(measurementTextSize);
    FIELD(measurementTextColor);
    FIELD(footerTextPositionX);
    FIELD(footerTextPositionY);
    FIELD(footerTextSize);
    FIELD(footerTextColor);
    FIELD(footerLogoPositionX);
    // An empty string in the asset is a valid value and replaces the caller's text.
    FIELD(footerText);
    FIELD(headerLineColor);
    FIELD(footerLineColor);
    FIELD(footerLogoPositionY);
    FIELD(footerLogoWidth);
    FIELD(footerLogoHeight);
    FIELD(footerPageCountPosY);
    FIELD(footerLineX);
    FIELD(footerLineY);
    FIELD(footerLineThickness);
#undef FIELD
    return p;
}

PdfReportProperties PdfReportProperties::Load(const QString& assetPath,
                                              const QString& defaultFooterText) {
    const std::optional<QByteArray> json = platform::Assets::read(assetPath);
    if (!json) {
        platform::Log::warning(lcReport(),
                               QStringLiteral("No report layout \"%1\"").arg(assetPath));
        PdfReportProperties p;
        p.footerText = defaultFooterText;
        return p;
    }
    return FromJson(*json, defaultFooterText);
}
