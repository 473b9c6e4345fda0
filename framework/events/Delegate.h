#pragma once
// A callable bound to an object and a function known at compile time. Two
// delegates are equal when they call the same function on the same object, so
// a caller can build a fresh one to find its registration again (scheduler
// entries, listener removal). Copying one never allocates.
//
//   auto d = Delegate<void(float)>::Bind<&Door::Tick>(this);
//   auto f = Delegate<void()>::Bind<&QuitGame>();

#include <type_traits>
#include <utility>

namespace Tamber {

namespace detail {
template <class M>
struct MemberOf;
template <class C, class R, class... P>
struct MemberOf<R (C::*)(P...)> {
  using type = C;
};
template <class C, class R, class... P>
struct MemberOf<R (C::*)(P...) const> {
  using type = const C;
};
template <class C, class R, class... P>
struct MemberOf<R (C::*)(P...) noexcept> {
  using type = C;
};
template <class C, class R, class... P>
struct MemberOf<R (C::*)(P...) const noexcept> {
  using type = const C;
};
}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  constexpr Delegate() = default;

  // A member function on an object. The object is kept as a pointer to the
  // class that declares the function, so binding through a derived pointer
  // gives the same delegate.
  template <auto Method>
  static Delegate Bind(typename detail::MemberOf<decltype(Method)>::type* object) {
    using C = typename detail::MemberOf<decltype(Method)>::type;
    return Delegate(const_cast<void*>(static_cast<const void*>(object)), &CallMember<Method, C>);
  }
  // A free or static function.
  template <auto Function>
  static Delegate Bind() {
    return Delegate(nullptr, &CallFree<Function>);
  }
  // A function object kept by address (it must outlive the delegate); equal
  // for the same object.
  template <class F>
  static Delegate FromObject(F* functor) {
    return Delegate(const_cast<void*>(static_cast<const void*>(functor)), &CallObject<F>);
  }

  R operator()(A... args) const { return m_call(m_object, std::forward<A>(args)...); }

  explicit operator bool() const { return m_call != nullptr; }
  const void* object() const { return m_object; }

  friend bool operator==(const Delegate&, const Delegate&) = default;

 private:
  using Call = R (*)(void*, A...);
  Delegate(void* object, Call call) : m_object(object), m_call(call) {}

  template <auto Method, class C>
  static R CallMember(void* o, A... args) {
    return (static_cast<C*>(o)->*Method)(std::forward<A>(args)...);
  }
  template <auto Function>
  static R CallFree(void*, A... args) {
    return Function(std::forward<A>(args)...);
  }
  template <class F>
  static R CallObject(void* o, A... args) {
    return (*static_cast<F*>(o))(std::forward<A>(args)...);
  }

  void* m_object = nullptr;
  Call m_call = nullptr;
};

}  // namespace Tamber
