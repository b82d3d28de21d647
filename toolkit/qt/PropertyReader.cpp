#include "toolkit/qt/PropertyReader.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tk {

PropertyReader::PropertyReader(QJsonObject object, std::string context)
    : object_(std::move(object)), context_(std::move(context)) {}

QJsonValue PropertyReader::Take(const char* key) {
    used_.insert(QLatin1String(key));
    const QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined())
        Fail(std::string("lacks property '") + key + "'");
    return value;
}

int PropertyReader::Int(const char* key) {
    const QJsonValue value = Take(key);
    const double number = value.toDouble(0.5);
    // The range first: converting a number beyond an int is undefined.
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    if (!value.isDouble() || !(number >= Lowest && number <= Highest) ||
        number != std::trunc(number))
        Fail(std::string("property '") + key + "' is not a whole number");
    return static_cast<int>(number);
}

int PropertyReader::Int(const char* key, int fallback) {
    return Has(key) ? Int(key) : fallback;
}

QJsonValue PropertyReader::TakeKind(const char* key, bool (QJsonValue::*isKind)() const,
                                    const char* kind) {
    const QJsonValue value = Take(key);
    if (!(value.*isKind)())
        Fail(std::string("property '") + key + "' is not " + kind);
    return value;
}

bool PropertyReader::Bool(const char* key, bool fallback) {
    return Has(key) ? TakeKind(key, &QJsonValue::isBool, "true or false").toBool() : fallback;
}

QString PropertyReader::String(const char* key) {
    return TakeKind(key, &QJsonValue::isString, "a text").toString();
}

QString PropertyReader::String(const char* key, const QString& fallback) {
    return Has(key) ? String(key) : fallback;
}

QJsonObject PropertyReader::Object(const char* key) {
    return TakeKind(key, &QJsonValue::isObject, "an object").toObject();
}

QJsonArray PropertyReader::Array(const char* key) {
    return TakeKind(key, &QJsonValue::isArray, "a list").toArray();
}

void PropertyReader::Finish() const {
    QStringList unknown;
    for (const QString& key : object_.keys())
        if (!used_.contains(key))
            unknown << key;
    if (!unknown.isEmpty())
        Fail("unknown property '" + unknown.join(QLatin1String("', '")).toStdString() + "'");
}

void PropertyReader::Fail(const std::string& message) const {
    throw std::runtime_error(context_ + ": " + message);
}

} // namespace tk
