#pragma once
// Reads the properties of one object of a window description. Every value is
// checked for its type, and a property that nobody asked for is an error at
// Finish(): a misspelt name must not become a silent default.
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <initializer_list>
#include <string>
#include <utility>

namespace tk {

class PropertyReader {
  public:
    PropertyReader(QJsonObject object, std::string context);

    const std::string& Context() const { return context_; }
    bool Has(const char* key) const { return object_.contains(QLatin1String(key)); }
    bool IsString(const char* key) const { return object_.value(QLatin1String(key)).isString(); }
    int Int(const char* key);
    int Int(const char* key, int fallback);
    bool Bool(const char* key, bool fallback);
    QString String(const char* key);
    QString String(const char* key, const QString& fallback);
    QJsonObject Object(const char* key);
    QJsonArray Array(const char* key);
    // A name out of a fixed set, mapped to its value.
    template <class E>
    E Choice(const char* key, std::initializer_list<std::pair<const char*, E>> choices,
             E fallback) {
        if (!Has(key))
            return fallback;
        const QString name = String(key);
        for (const auto& [candidate, value] : choices)
            if (name == QLatin1String(candidate))
                return value;
        Fail("unsupported value '" + name.toStdString() + "' of property '" + key + "'");
    }
    void Finish() const;
    [[noreturn]] void Fail(const std::string& message) const;

  private:
    QJsonValue Take(const char* key);
    // Takes the value and fails, naming the kind, unless it is of that kind.
    QJsonValue TakeKind(const char* key, bool (QJsonValue::*isKind)() const, const char* kind);

    QJsonObject object_;
    std::string context_;
    QSet<QString> used_;
};

} // namespace tk
