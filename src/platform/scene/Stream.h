// Small push streams: values, then at most one completion or error.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Job.h"

class SceneObject;

// The value of a stream that only says "now".
struct Tick {};

template <class T>
struct Observer {
    std::function<void(const T&)> onNext = [](const T&) {};
    std::function<void(std::exception_ptr)> onError = [](std::exception_ptr error) {
        std::rethrow_exception(error);
    };
    std::function<void()> onCompleted = [] {};
};

template <class T>
class Stream {
public:
    // Starts delivering to an observer, for as long as the job it returns is running.
    using Source = std::function<Job(Observer<T>)>;

    explicit Stream(Source source) : source(std::move(source)) {}

    Job Subscribe(Observer<T> observer) const { return source(std::move(observer)); }
    Job Subscribe(std::function<void(const T&)> onNext) const {
        return source({.onNext = std::move(onNext)});
    }

private:
    Source source;
};

// A stream that its owner feeds by hand.
template <class T>
class Subject {
public:
    Stream<T> AsStream() const {
        return Stream<T>([subscribers = subscribers](Observer<T> observer) {
            std::erase_if(*subscribers, [](const Subscriber& s) { return !s.job.Running(); });
            return subscribers->emplace_back(Subscriber{Job::Begin(), std::move(observer)}).job;
        });
    }

    void Publish(const T& value) const {
        for (const Subscriber& subscriber : std::vector(*subscribers))
            if (subscriber.job.Running()) subscriber.observer.onNext(value);
    }

    void Complete() const {
        End([](const Observer<T>& observer) { observer.onCompleted(); });
    }

    void Fail(std::exception_ptr error) const {
        End([error](const Observer<T>& observer) { observer.onError(error); });
    }

private:
    struct Subscriber {
        Job job;
        Observer<T> observer;
    };

    void End(const std::function<void(const Observer<T>&)>& tell) const {
        for (const Subscriber& subscriber : std::vector(*subscribers)) {
            if (!subscriber.job.Running()) continue;
            subscriber.job.Stop();
            tell(subscriber.observer);
        }
    }

    std::shared_ptr<std::vector<Subscriber>> subscribers = std::make_shared<std::vector<Subscriber>>();
};

// The streams of the frame loop. Each falls silent when its owner is destroyed.
namespace Streams {

// These three give one tick and complete.
Stream<Tick> AfterSeconds(const Tracked& owner, double seconds);
Stream<Tick> AfterFrames(const Tracked& owner, int frames);
Stream<Tick> NextLateUpdate(const Tracked& owner);
// A tick in each frame in which the object is active.
Stream<Tick> EveryFrame(const SceneObject& owner);

}  // namespace Streams
