#pragma once

/// The engine's classes by name, for headers that only hold a `Ref` to one.
namespace Engine {

class Animator;
class AudioSource;
class Binder;
class Button;
class Component;
class Image;
class Node;
class Painter;
class Particles;
class ProgressBar;
class RecyclingList;
class ScrollView;
class Slider;
class Text;
class TextField;
class Toggle;
class Tween;
struct PointerEvent;

}  // namespace Engine
