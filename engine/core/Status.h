#pragma once
// Result of an operation that can fail on content or input: ok, or a message
// that names the file, the object and the field.

#include <optional>
#include <string>
#include <utility>

namespace engine {

class [[nodiscard]] Status {
 public:
  Status() = default;
  static Status Ok() { return {}; }
  static Status Error(std::string message) { return Status(std::move(message)); }

  bool ok() const { return !m_error.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& message() const {
    static const std::string kEmpty;
    return m_error ? *m_error : kEmpty;
  }
  // Adds context in front: "scene.json: object 'Door': " + message.
  Status Within(const std::string& context) const { return ok() ? *this : Error(context + ": " + *m_error); }

 private:
  explicit Status(std::string message) : m_error(std::move(message)) {}
  std::optional<std::string> m_error;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : m_value(std::move(value)) {}
  Result(Status error) : m_status(std::move(error)) {}
  bool ok() const { return m_status.ok(); }
  explicit operator bool() const { return ok(); }
  const Status& status() const { return m_status; }
  const std::string& message() const { return m_status.message(); }
  T& value() { return *m_value; }
  const T& value() const { return *m_value; }
  T& operator*() { return *m_value; }
  T* operator->() { return &*m_value; }

 private:
  std::optional<T> m_value;
  Status m_status;
};

}  // namespace engine

// Returns early from the enclosing function when a Status is not ok.
#define ENGINE_TRY(expr)                         \
  do {                                           \
    ::engine::Status engine_try_s = (expr);      \
    if (!engine_try_s.ok()) return engine_try_s; \
  } while (0)
