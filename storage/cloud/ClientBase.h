#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "storage/WorkOrder.h"
#include "storage/cloud/HttpClient.h"
#include "storage/cloud/MimeEntity.h"
#include "storage/cloud/Task.h"
#include "storage/cloud/WorkOrderJson.h"

namespace Tamrik::MobileApp::Core {

// The cloud work-order service's client, generic over the work-order type.
template <class T>
class ICloudClient {
public:
    virtual ~ICloudClient() = default;
    virtual QString APIVersion() const = 0;
    virtual QString APIControllerVersion() const = 0;
    virtual bool IsVersionCompatible() const = 0;
    virtual Task<QString> GetAPIControllerVersion() = 0;
    virtual Task<bool> Login(const QString& login, const QString& password) = 0;
    virtual bool IsLogged() const = 0;
    virtual Task<std::optional<QList<int>>> GetAllPendingWorkOrders() = 0;
    virtual Task<std::optional<T>> GetWorkOrder(int id) = 0;
};

// What every client shares, whatever its work order: the server address, the HTTP
// client with its default headers, the login and the version, the pending list and
// the download of a work order's MIME entity.
class ClientCore {
public:
    static constexpr const char* kAPIVersion = "1.0.1.0";

    ClientCore(const QUrl& server, HttpClient::Options options);
    virtual ~ClientCore() = default;
    ClientCore(const ClientCore&) = delete;
    ClientCore& operator=(const ClientCore&) = delete;

    // The server URL with a path that ends in "/", so every resource lies below it.
    const QUrl& Server() const { return _Server; }
    // The server URL's text followed by the base path and the resource.
    QUrl Url(const QString& resource) const;
    virtual QString BaseUrl() const = 0;
    HttpClient* Http() { return _HttpClient.get(); }

    QString APIControllerVersionText() const { return _APIControllerVersion.value_or(QString()); }
    bool HasToken() const { return _UserSessionToken.has_value(); }
    // Major and minor of both versions equal; false when the service's is missing or
    // unreadable.
    bool VersionsCompatible() const;

    Task<bool> DoLogin(const QString& login, const QString& password);
    Task<QString> DoGetAPIControllerVersion();
    Task<std::optional<QList<int>>> DoGetAllPendingWorkOrders();
    // The work order's MIME entity and its root JSON; none after an HTTP failure.
    struct Download {
        MimeEntity entity;
        QJsonObject root;
    };
    Task<std::optional<Download>> DoGetWorkOrderEntity(int id);
    // Logs an unreadable work-order answer; the task's error text.
    static QString BadAnswer(int id, const QString& error);

private:
    QUrl _Server;
    std::unique_ptr<HttpClient> _HttpClient;
    std::optional<QString> _APIControllerVersion;
    std::optional<QString> _UserSessionToken;
};

template <class T>
class ClientBase : public ICloudClient<T>, public ClientCore {
public:
    ClientBase(const QUrl& server, HttpClient::Options options = {})
        : ClientCore(server, std::move(options)) {}

    QString APIVersion() const override { return QString::fromLatin1(kAPIVersion); }
    QString APIControllerVersion() const override { return APIControllerVersionText(); }
    bool IsVersionCompatible() const override { return VersionsCompatible(); }
    Task<QString> GetAPIControllerVersion() override { return DoGetAPIControllerVersion(); }
    Task<bool> Login(const QString& login, const QString& password) override {
        return DoLogin(login, password);
    }
    bool IsLogged() const override { return HasToken(); }
    Task<std::optional<QList<int>>> GetAllPendingWorkOrders() override {
        return DoGetAllPendingWorkOrders();
    }
    Task<std::optional<T>> GetWorkOrder(int id) override {
        Task<std::optional<T>> task;
        Task<std::optional<Download>> download = DoGetWorkOrderEntity(id);
        download.ContinueWith([this, task, download, id] {
            if (download.IsFaulted())
                return task.Fail(download.Error());
            if (!download.Result())
                return task.Complete(std::nullopt);
            T order;
            QString error;
            if (!FillWorkOrderBase(download.Result()->root, order, &error))
                return task.Fail(BadAnswer(id, error));
            ParseWorkOrder(download.Result()->entity, download.Result()->root, order);
            task.Complete(std::move(order));
        });
        return task;
    }

protected:
    virtual void ParseWorkOrder(const MimeEntity& entity, const QJsonObject& header, T& target) = 0;
};

}  // namespace Tamrik::MobileApp::Core
