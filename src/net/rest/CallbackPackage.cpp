/*
 * Collects what should happen at each possible end of a request and runs it when told to. The
 * attaching methods return the package, so calls can be chained; the Action methods then walk one
 * list in order. None of them asks IsWanted, so whoever ends the request has to do that first.
 */
#include "net/rest/CallbackPackage.h"

#include "engine/core/PerRun.h"

namespace pawlora {
namespace {

CallbackPackage::ResponseCallback IgnoringResponse(CallbackPackage::Callback callback) {
    // Wraps a callback without parameters so that both forms fit into one list; the response is
    // dropped.
    return [callback = std::move(callback)](const std::string&) { callback(); };
}

}  // namespace

// The package keeps only a reference to the handler, so the handler must outlive it.
CallbackPackage::CallbackPackage() : CallbackPackage(engine::PerRun<SimpleErrorHandler>()) {}

CallbackPackage& CallbackPackage::OnSuccess(ResponseCallback callback) {
    _onSuccess.push_back(std::move(callback));
    return *this;
}

CallbackPackage& CallbackPackage::OnSuccess(Callback callback) {
    return OnSuccess(IgnoringResponse(std::move(callback)));
}

CallbackPackage& CallbackPackage::OnFailure(ResponseCallback callback) {
    _onFailure.push_back(std::move(callback));
    return *this;
}

CallbackPackage& CallbackPackage::OnFailure(Callback callback) {
    return OnFailure(IgnoringResponse(std::move(callback)));
}

CallbackPackage& CallbackPackage::OnNetworkError(Callback callback) {
    // The handler runs before the callback, and once for each callback attached here. Capturing
    // the handler instead of this keeps the entry valid when the package is copied or moved.
    _onNetworkError.push_back([&handler = _errorHandler] { handler.OnNetworkError(); });
    _onNetworkError.push_back(std::move(callback));
    return *this;
}

CallbackPackage& CallbackPackage::OnUnusableReply(Callback callback) {
    _onUnusableReply.push_back(std::move(callback));
    return *this;
}

CallbackPackage& CallbackPackage::OnAny(const Callback& callback) {
    // Goes straight into the list, so unlike OnNetworkError it does not add a call to the error
    // handler.
    _onNetworkError.push_back(callback);
    return OnSuccess(callback).OnFailure(callback);
}

CallbackPackage& CallbackPackage::OnCode(int status, ResponseCallback callback) {
    // One slot per status, where the other kinds add to a list. CallCodeCallback throws for a
    // status without a slot, so HasCodeAssigned must be asked first.
    _codeActions[status] = std::move(callback);
    return *this;
}

CallbackPackage& CallbackPackage::OnCode(int status, Callback callback) {
    return OnCode(status, IgnoringResponse(std::move(callback)));
}

CallbackPackage& CallbackPackage::OnlyWhile(std::function<bool()> isWanted) {
    // A second condition replaces the first; the two are not combined.
    _isWanted = std::move(isWanted);
    return *this;
}

void CallbackPackage::OnSuccessAction(const std::string& response) const {
    // A callback must not attach another success callback to this package, since growing the
    // vector would invalidate the loop. If one throws, the later ones do not run.
    for (const ResponseCallback& callback : _onSuccess) callback(response);
}

void CallbackPackage::OnFailureAction(const std::string& response) const {
    for (const ResponseCallback& callback : _onFailure) callback(response);
}

void CallbackPackage::OnNetworkErrorAction() const {
    for (const Callback& callback : _onNetworkError) callback();
}

void CallbackPackage::OnUnusableReplyAction() const {
    for (const Callback& callback : _onUnusableReply) callback();
}

}  // namespace pawlora
