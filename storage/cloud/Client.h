/*
 * Binds the generic work-order client to the alignment service by supplying its base path, its
 * parsing step and an object for the upload's result. Downloads run through ClientBase, which
 * calls back into the overrides here.
 */
#pragma once

#include <memory>

#include "storage/WorkOrder.h"
#include "storage/cloud/ClientBase.h"
#include "storage/cloud/WorkOrderResult.h"

namespace Tamrik::MobileApp::AlignmentClient {

// What the alignment service adds to the generic client: the upload's result.
class IClient {
public:
    virtual ~IClient() = default;
    virtual std::unique_ptr<WorkOrderResult> WorkorderResult() = 0;
};

// The alignment service's client.
class Client : public Core::ClientBase<WorkOrder>, public IClient {
public:
    explicit Client(const QUrl& server, Core::HttpClient::Options options = {})
        : ClientBase(server, std::move(options)) {}

    // Has no slash at either end: the server URL already ends in one and the resources start with
    // one.
    QString BaseUrl() const override {
        return QStringLiteral("Orvant.Palvex.Server.Services/ZerithAlign/api/v1");
    }
    std::unique_ptr<WorkOrderResult> WorkorderResult() override {
        // The HTTP client is passed as a raw pointer and stays owned by this client.
        return std::make_unique<WorkOrderResult>(Server().toString() + BaseUrl(), Http());
    }

protected:
    void ParseWorkOrder(const Core::MimeEntity& entity, const QJsonObject& header,
                        WorkOrder& target) override {
        FillAlignmentWorkOrder(entity, header, target);
    }
};

}  // namespace Tamrik::MobileApp::AlignmentClient
