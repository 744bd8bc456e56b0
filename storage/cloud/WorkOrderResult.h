#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "storage/UploadRecords.h"
#include "storage/cloud/HttpClient.h"
#include "storage/cloud/MimeMultipartRelatedBuilder.h"
#include "storage/cloud/Task.h"

class QNetworkReply;

namespace Tamrik::MobileApp::AlignmentClient {

// One upload of a folder's measurements and report to the service, as one
// multipart/related message streamed from a worker thread. Serves one send.
class WorkOrderResult {
public:
    using AlignmentData = Orvant::Palvex::Common::Model::Alignment::AlignmentData;
    using AlignmentReport = Orvant::Palvex::Common::Model::Alignment::AlignmentReport;

    // baseUrl: the server URL's text followed by the service's base path. The HTTP
    // client is the service client's, so the upload carries its headers.
    WorkOrderResult(QString baseUrl, Core::HttpClient* http,
                    const Core::MimeIdSource& ids = Core::MimeIdSource::Random());
    ~WorkOrderResult();
    WorkOrderResult(const WorkOrderResult&) = delete;
    WorkOrderResult& operator=(const WorkOrderResult&) = delete;

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    QList<AlignmentData>& Measurements() { return measurements_; }
    const std::optional<AlignmentReport>& Report() const { return report_; }
    void SetReport(std::optional<AlignmentReport> report) { report_ = std::move(report); }
    bool IsTransactionFinished() const { return isTransactionFinished_; }
    void SetIsTransactionFinished(bool finished) { isTransactionFinished_ = finished; }
    const std::optional<int>& WorkOrderId() const { return workOrderId_; }
    void SetWorkOrderId(std::optional<int> id) { workOrderId_ = id; }

    // Completes once the service has answered and the body's writer has ended; a
    // failure (no connection, a status that is not a success, the body cut short)
    // faults it and leaves IsTransactionFinished false.
    Core::VoidTask SendResultToServer();
    // Fills the message and returns its body without sending it.
    std::unique_ptr<Core::MimeBody> GetRequestHttpContent();
    void Dispose();

private:
    void FillMimeData();
    void Finish();

    QString _BaseUrl;
    QPointer<Core::HttpClient> _HttpClient;
    std::unique_ptr<Core::MimeMultipartRelatedBuilder> _mimeDataBuilder;
    std::optional<int> workOrderId_;
    QString name_;
    QList<AlignmentData> measurements_;
    std::optional<AlignmentReport> report_;
    bool isTransactionFinished_ = false;

    // The send under way.
    Core::VoidTask task_;
    std::unique_ptr<Core::MimeBody> body_;
    QPointer<QNetworkReply> reply_;
    std::optional<Core::HttpClient::Answer> answer_;
    bool writerDone_ = false;
    QString writerError_;
    // Callbacks of a send check it, so none runs after disposal.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Tamrik::MobileApp::AlignmentClient
