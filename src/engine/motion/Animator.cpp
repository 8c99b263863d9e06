/*
 * Reads clips and skins from the layout's data and plays one clip at a time on the nodes. Names,
 * triggers and flags all lead to Start, which poses the nodes at once; OnFrame then moves the time
 * on, poses again and deals with the clip's end. The current clip is a pointer into the clip list,
 * so that list must not change while one plays.
 */
#include "engine/motion/Animator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Element.h"

namespace Engine {

void Animator::Bind(Binder& layout) {
  layout.Property("play", defaultClip_);
  layout.Property("speed", speed_);
  for (const Element& element : layout.Source().data) {
    element.tag == "Clip" ? ReadClip(element) : ReadSkin(element);
    element.ExpectAllRead();
  }
  // Checked after all clips are read, so a clip may name a later one as its next.
  const auto expectClip = [&](const std::string& name) {
    if (!name.empty() && FindClip(&Clip::name, name) == nullptr) layout.Fail("there is no clip \"" + name + "\"");
  };
  expectClip(defaultClip_);
  for (const Clip& clip : clips_) expectClip(clip.next);
}

void Animator::ReadClip(const Element& element) {
  Clip clip{.name = element.name, .trigger = element.name};
  element.Read("trigger", clip.trigger);
  element.Read("flag", clip.flag);
  element.Read("next", clip.next);
  element.Read("loop", clip.loops);
  for (const Element& track : element.children) {
    clip.length = std::max(clip.length, clip.tracks.emplace_back(track, GetNode()).Length());
  }
  // Read after the tracks, so a written length replaces that of the longest track, whether shorter
  // or longer.
  element.Read("length", clip.length);
  clips_.push_back(std::move(clip));
}

void Animator::ReadSkin(const Element& element) {
  for (const Element& entry : element.children) {
    SkinPart part{.skin = element.name, .image = FindAnimatedNode(entry, GetNode()).Get<Image>()};
    if (!part.image) entry.Fail("the node has no picture");
    if (std::string picture; entry.Read("picture", picture)) part.picture = picture;
    if (Color color; entry.Read("color", color)) part.color = color;
    entry.ExpectAllRead();
    skinParts_.push_back(std::move(part));
  }
}

void Animator::OnEnable() {
  if (current_ == nullptr && !defaultClip_.empty()) Play(defaultClip_);
}

void Animator::OnDisable() {
  // The nodes keep their present pose. With the flags cleared, setting one again counts as a
  // change.
  current_ = nullptr;
  flags_.clear();
}

void Animator::OnFrame() {
  if (current_ == nullptr) return;
  const Clip& clip = *current_;
  time_ += kTickSeconds * speed_;
  const bool atEnd = time_ >= clip.length;
  // Keeps the overshoot so that loops stay in time: with a length of 1, a time of 1.25 becomes
  // 0.25. A clip without length stays at 0, as fmod by zero gives no number.
  if (atEnd && looping_) time_ = clip.length > 0 ? std::fmod(time_, clip.length) : 0;
  Pose(clip);
  // If posing the nodes led to this clip being stopped or replaced, its end is neither followed up
  // nor announced.
  if (!atEnd || current_ != &clip) return;

  if (!looping_) {
    current_ = nullptr;
    if (!clip.next.empty()) Play(clip.next);
  }
  // Raised last, so that a clip started by a listener is not replaced by the next clip.
  completed.Raise(clip.name);
}

const Animator::Clip* Animator::FindClip(std::string Clip::*key, std::string_view value) const {
  const auto found = std::find_if(clips_.begin(), clips_.end(), [&](const Clip& clip) { return clip.*key == value; });
  return found == clips_.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view clip) { Start(FindClip(&Clip::name, clip), clip); }

void Animator::Play(std::string_view clip, bool loop) {
  Play(clip);
  // Start has set looping from the clip, so the override follows it. An unknown name leaves a
  // different playing clip's looping alone.
  if (CurrentClip() == clip) looping_ = loop;
}

void Animator::SetTrigger(std::string_view trigger) { Start(FindClip(&Clip::trigger, trigger), trigger); }

// A clip answers to a flag going on with the flag's name and to it going off with "!" before it:
// "open" and "!open". Repeating the present state starts nothing. Going off without a clip is
// silent, while going on without one is logged.
void Animator::SetFlag(std::string_view flag, bool on) {
  const bool changed = on ? flags_.emplace(flag).second : flags_.erase(std::string(flag)) > 0;
  const Clip* clip = FindClip(&Clip::flag, (on ? "" : "!") + std::string(flag));
  if (changed && (on || clip != nullptr)) Start(clip, flag);
}

void Animator::Start(const Clip* clip, std::string_view askedFor) {
  if (clip == nullptr) return Log::Warning("{} has no clip for \"{}\"", GetNode().Path(), askedFor);
  // Has to precede the first pose, which overwrites the values to be remembered.
  CaptureRestPose();
  current_ = clip;
  looping_ = clip->loops;
  time_ = 0;
  Pose(*clip);
}

std::string_view Animator::CurrentClip() const { return current_ != nullptr ? current_->name : std::string_view(); }

void Animator::Reset() {
  // Before any clip has played, the tracks hold no rest values yet, and restoring would write
  // blanks.
  CaptureRestPose();
  OnDisable();
  for (const Clip& clip : clips_) {
    for (const Track& track : clip.tracks) track.Restore();
  }
  if (IsRunning()) OnEnable();
}

// Not done in `Bind`, which runs before the pictures below have read their own attributes.
void Animator::CaptureRestPose() {
  if (hasRestPose_) return;
  hasRestPose_ = true;
  for (Clip& clip : clips_) {
    for (Track& track : clip.tracks) track.Capture();
  }
}

void Animator::Pose(const Clip& clip) const {
  for (const Track& track : clip.tracks) track.Apply(time_);
}

void Animator::SetSkin(std::string_view skin) {
  for (const SkinPart& part : skinParts_) {
    if (part.skin != skin || !part.image) continue;
    // Also marks the skin as found for the check below the loop. Parts that belong to other skins
    // are not undone.
    skin_ = skin;
    if (part.picture) part.image->SetPicture(*part.picture);
    if (part.color) part.image->SetColor(*part.color);
  }
  if (skin_ != skin) Log::Warning("{} has no skin \"{}\"", GetNode().Path(), skin);
}

}  // namespace Engine
