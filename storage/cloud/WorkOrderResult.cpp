/*
 * Builds one multipart message from a name, an optional report and the measurements, and posts it
 * while a writer fills the body. FillMimeData adds the data parts and puts their content ids into
 * the root JSON. SendResultToServer then starts the request and the writer, whose callbacks can
 * come in either order; both call Finish, which settles the task once both sides have ended.
 * Dispose expires the token those callbacks check before it releases the reply, the body and the
 * builder.
 */
#include "storage/cloud/WorkOrderResult.h"

#include <QJsonArray>
#include <QNetworkReply>

#include "storage/cloud/Utilities.h"

namespace Tamrik::MobileApp::AlignmentClient {

using Core::OrderedJsonObject;
using Core::Utilities;

WorkOrderResult::WorkOrderResult(QString baseUrl, Core::HttpClient* http,
                                 const Core::MimeIdSource& ids)
    : _BaseUrl(std::move(baseUrl)),
      _HttpClient(http),
      _mimeDataBuilder(std::make_unique<Core::MimeMultipartRelatedBuilder>(ids)) {}

WorkOrderResult::~WorkOrderResult() {
    Dispose();
}

// Dereferences the builder, so it must not run after Dispose.
void WorkOrderResult::FillMimeData() {
    Core::MimeMultipartRelatedBuilder& builder = *_mimeDataBuilder;
    OrderedJsonObject root;
    root.Add(QStringLiteral("RelatedWorkOrderId"),
             workOrderId_ ? QJsonValue(*workOrderId_) : QJsonValue(QJsonValue::Null));
    // A null name is sent as JSON null, while an empty name that is not null is sent as "".
    root.Add(QStringLiteral("Name"),
             name_.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(name_));
    if (report_) {
        const QString cid =
            builder.AddPart(report_->Report.value_or(QByteArray()), QStringLiteral("application"),
                            QStringLiteral("octet-stream"), true, QStringLiteral("Report"));
        QJsonArray attached;
        // An absent list and an empty one differ in the message: the first gives [null], the
        // second [].
        if (report_->AttachedAlignmentData) {
            for (const QDateTime& t : *report_->AttachedAlignmentData)
                attached.append(Utilities::DateTimeText(t));
        } else {
            attached.append(QJsonValue(QJsonValue::Null));
        }
        OrderedJsonObject report;
        report.Add(QStringLiteral("Timestamp"), Utilities::DateTimeText(report_->Timestamp))
            .Add(QStringLiteral("ReportCid"), cid)
            .Add(QStringLiteral("AttachedAlignments"), attached);
        root.Add(QStringLiteral("Report"), report);
    }
    if (!measurements_.isEmpty()) {
        std::vector<OrderedJsonObject> alignments;
        for (const AlignmentData& m : measurements_) {
            OrderedJsonObject item;
            item.Add(QStringLiteral("Timestamp"), Utilities::DateTimeText(m.Timestamp));
            // The content id keys are added only for data that is present, so a measurement with
            // neither text nor image still gives an entry with its timestamp.
            if (m.MeasurementData)
                item.Add(QStringLiteral("MeasurementDataCid"),
                         builder.AddPart(*m.MeasurementData, QStringLiteral("text"),
                                         QStringLiteral("plain"), false,
                                         QStringLiteral("Measurements")));
            if (m.MeasurementImage)
                item.Add(QStringLiteral("MeasurementImageCid"),
                         builder.AddPart(*m.MeasurementImage, QStringLiteral("application"),
                                         QStringLiteral("octet-stream"), true,
                                         QStringLiteral("MeasurementImage")));
            alignments.push_back(std::move(item));
        }
        root.AddArray(QStringLiteral("Alignments"), alignments);
    }
    // Set last, because the root JSON carries the content ids that AddPart returned for the other
    // parts.
    builder.SetRootPart(Utilities::JObjectToStream(root), QStringLiteral("application"),
                        QStringLiteral("json"));
}

std::unique_ptr<Core::MimeBody> WorkOrderResult::GetRequestHttpContent() {
    FillMimeData();
    std::unique_ptr<Core::MimeBody> body = _mimeDataBuilder->HttpContent();
    body->Start();
    return body;
}

Core::VoidTask WorkOrderResult::SendResultToServer() {
    isTransactionFinished_ = false;
    task_ = Core::VoidTask();
    answer_.reset();
    writerDone_ = false;
    writerError_.clear();
    const Core::VoidTask task = task_;
    // Also taken after Dispose, which drops the builder. The caller then gets a task that has
    // already failed, and nothing is posted.
    if (!_HttpClient || !_mimeDataBuilder) {
        task.Fail(QStringLiteral("the upload has no HTTP client"));
        return task;
    }
    const QUrl url(_BaseUrl + QStringLiteral("/Measurement"));
    FillMimeData();
    body_ = _mimeDataBuilder->HttpContent();
    // Dispose replaces alive_, which expires this weak pointer. The callbacks test it before they
    // touch any member, since the object itself may be gone by then.
    const std::weak_ptr<int> alive = alive_;
    // Posted before the writer starts, so that reply_ is already set when the writer's callback
    // may have to abort it.
    reply_ = _HttpClient->PostStream(url, body_->Device(), body_->Length(), body_->ContentType(),
                                     Core::HttpClient::kJsonAnswerCap,
                                     [this, alive](const Core::HttpClient::Answer& answer) {
                                         if (alive.expired())
                                             return;
                                         answer_ = answer;
                                         // The request reads no more: a writer still waiting for
                                         // room is released.
                                         body_->Buffer().CloseReader();
                                         Finish();
                                     });
    body_->Start([this, alive] {
        if (alive.expired())
            return;
        // Set before the abort below, which can run the answer callback before it returns; Finish
        // in that callback needs this flag to settle the task.
        writerDone_ = true;
        // Once an answer is there, a writer error is not recorded, because closing the reader may
        // be what stopped the writer. The outcome then rests on the answer alone.
        if (!answer_) {
            // The writer gave up before the request ended: end the request with its
            // error rather than let it wait for bytes that never come.
            writerError_ = body_->WriterError();
            if (!writerError_.isEmpty() && reply_)
                reply_->abort();
        }
        Finish();
    });
    return task;
}

void WorkOrderResult::Finish() {
    // Waits for both sides. The IsCompleted test makes a second call do nothing, as when the abort
    // has already led here through the answer callback.
    if (!answer_ || !writerDone_ || task_.IsCompleted())
        return;
    if (answer_->Succeeded() && writerError_.isEmpty()) {
        isTransactionFinished_ = true;
        task_.Complete({});
    } else {
        // The writer's error comes first, because the answer is then that of a request aborted on
        // its account and would hide the cause.
        task_.Fail(writerError_.isEmpty() ? answer_->FailureText() : writerError_);
    }
    reply_ = nullptr;
}

// The token is replaced first, so nothing set off by the abort reaches this object. The reply is
// stopped before the body goes, because it reads from the body's device. A second call, as from
// the destructor, finds nothing left to release.
void WorkOrderResult::Dispose() {
    alive_ = std::make_shared<int>(0);
    if (reply_) {
        reply_->disconnect();
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }
    body_.reset();
    _mimeDataBuilder.reset();
}

}  // namespace Tamrik::MobileApp::AlignmentClient
