#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace platform {

// The key-value preference store: integer and string values. Every write is
// followed by a save, so nothing is lost when the app is killed.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(const QString& key) const = 0;
    virtual int GetInt(const QString& key, int defaultValue = 0) const = 0;
    virtual QString GetString(const QString& key, const QString& defaultValue = {}) const = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;
    virtual void DeleteKey(const QString& key) = 0;
    virtual void Save() = 0;

    // The process-wide store: in-memory until the app installs a persistent one.
    static Preferences& instance();
    static void setInstance(std::unique_ptr<Preferences> store);
};

// In-memory store for tests; remembers how many saves happened.
class MemoryPreferences : public Preferences {
public:
    bool HasKey(const QString& key) const override;
    int GetInt(const QString& key, int defaultValue = 0) const override;
    QString GetString(const QString& key, const QString& defaultValue = {}) const override;
    void SetInt(const QString& key, int value) override;
    void SetString(const QString& key, const QString& value) override;
    void DeleteKey(const QString& key) override;
    void Save() override { ++saves_; }

    int saveCount() const { return saves_; }
    // Every key with its value as text ("12" for integers), sorted by key.
    QStringList dump() const;

private:
    struct Value {
        bool isInt = false;
        int i = 0;
        QString s;
    };
    std::map<QString, Value> values_;
    int saves_ = 0;
};

// Persistent store in an INI file (QSettings).
class SettingsPreferences : public Preferences {
public:
    explicit SettingsPreferences(const QString& iniPath);
    ~SettingsPreferences() override;
    bool HasKey(const QString& key) const override;
    int GetInt(const QString& key, int defaultValue = 0) const override;
    QString GetString(const QString& key, const QString& defaultValue = {}) const override;
    void SetInt(const QString& key, int value) override;
    void SetString(const QString& key, const QString& value) override;
    void DeleteKey(const QString& key) override;
    void Save() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace platform
