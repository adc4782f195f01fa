#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pawlora {

class IErrorHandler {
public:
    virtual ~IErrorHandler() = default;
    virtual void OnNetworkError() = 0;
};

// The game plays on without a network, so neither handler tells the player.
class SimpleErrorHandler final : public IErrorHandler {
public:
    void OnNetworkError() override {}
};

class SilentErrorHandler final : public IErrorHandler {
public:
    void OnNetworkError() override {}
};

/// What is to happen when a request ends. Callbacks of one kind run in the order in which they were attached, never in
/// the frame of the request, and may outlive whoever attached them.
class CallbackPackage {
public:
    using ResponseCallback = std::function<void(const std::string& response)>;
    using Callback = std::function<void()>;

    CallbackPackage();
    explicit CallbackPackage(IErrorHandler& errorHandler) : _errorHandler(errorHandler) {}

    CallbackPackage& OnSuccess(ResponseCallback callback);
    CallbackPackage& OnSuccess(Callback callback);
    /// An HTTP error for which there is no OnCode.
    CallbackPackage& OnFailure(ResponseCallback callback);
    CallbackPackage& OnFailure(Callback callback);
    /// At every failed attempt, also when another one follows.
    CallbackPackage& OnNetworkError(Callback callback);
    /// A success whose reply cannot be read, or is not what was asked for: the request is over, and no later success
    /// callback runs.
    CallbackPackage& OnUnusableReply(Callback callback);
    /// Success, failure or network error; not a status with its own OnCode.
    CallbackPackage& OnAny(const Callback& callback);
    /// The one thing that happens at this HTTP error. It replaces an earlier one.
    CallbackPackage& OnCode(int status, ResponseCallback callback);
    CallbackPackage& OnCode(int status, Callback callback);
    /// Once this answers false, the request is given up: it is not sent again, and nothing in the package runs.
    CallbackPackage& OnlyWhile(std::function<bool()> isWanted);

    /// Nothing has been attached.
    bool IsEmpty() const {
        return _onSuccess.empty() && _onFailure.empty() && _onNetworkError.empty() && _onUnusableReply.empty() &&
               _codeActions.empty() && !_isWanted;
    }
    bool IsWanted() const { return !_isWanted || _isWanted(); }
    bool HasCodeAssigned(int status) const { return _codeActions.contains(status); }
    void CallCodeCallback(int status, const std::string& response) const { _codeActions.at(status)(response); }
    void OnSuccessAction(const std::string& response) const;
    void OnFailureAction(const std::string& response) const;
    void OnNetworkErrorAction() const;
    void OnUnusableReplyAction() const;

private:
    IErrorHandler& _errorHandler;
    std::vector<ResponseCallback> _onSuccess;
    std::vector<ResponseCallback> _onFailure;
    std::vector<Callback> _onNetworkError;
    std::vector<Callback> _onUnusableReply;
    std::map<int, ResponseCallback> _codeActions;
    std::function<bool()> _isWanted;
};

}  // namespace pawlora
