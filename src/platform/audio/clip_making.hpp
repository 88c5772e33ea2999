#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/audio_device.hpp"

namespace tt {

class ClipWorkers;

// The samples of one clip, made off the critical path: by a worker thread when asked for in advance, or
// by the first caller that cannot do without them. They may be given back while no source plays the clip
// and are made again, identically, when next wanted. The game thread asks; workers make.
class ClipMaking {
 public:
  using Make = std::function<std::vector<std::int16_t>()>;
  ClipMaking(ClipData& clip, Make make, std::weak_ptr<ClipWorkers> workers);
  ClipMaking(const ClipMaking&) = delete;
  ClipMaking& operator=(const ClipMaking&) = delete;

  bool ready() const { return state_.load(std::memory_order_acquire) == kReady; }
  // Queues the clip on the workers; `urgent` puts it before everything queued in advance. No waiting.
  void request(const AudioClip& self, bool urgent);
  // Makes the samples on this thread, or waits for the worker already making them.
  void await();
  // What a worker runs: makes the samples unless someone else has claimed them.
  void makeIfUnclaimed();
  // Back from the queue to waiting for whoever needs the samples first.
  void unqueue();
  // Frees the samples unless a source is playing the clip; true when freed.
  bool release();
  // Sources count the clip as playing between play and stop.
  void addUse(int delta) { uses_.fetch_add(delta, std::memory_order_relaxed); }
  int uses() const { return uses_.load(std::memory_order_relaxed); }

 private:
  enum : int { kIdle, kQueued, kMaking, kReady };
  bool claim();
  void makeClaimed();

  ClipData& clip_;
  Make make_;
  std::weak_ptr<ClipWorkers> workers_;
  std::atomic<int> state_{kIdle};
  std::atomic<int> uses_{0};
  std::mutex mutex_;
  std::condition_variable madeCv_;
};

// A few threads that make queued clips, most urgent first. Threads start with the first clip queued.
class ClipWorkers {
 public:
  explicit ClipWorkers(int threads);
  ~ClipWorkers();  // drops what is queued, lets the clips being made finish, and joins
  ClipWorkers(const ClipWorkers&) = delete;
  ClipWorkers& operator=(const ClipWorkers&) = delete;

  void push(AudioClip clip, bool urgent);
  void dropQueued();
  // Threads for making clips on this machine: leave one core to the game.
  static int defaultThreads();

 private:
  void run();
  int threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<AudioClip> queue_;
  std::vector<std::thread> pool_;
  bool stop_ = false;
};

// The samples of any clip (nothing to do for one made at once).
void requestSamples(const AudioClip& clip, bool urgent = true);
void awaitSamples(const AudioClip& clip);

}  // namespace tt
