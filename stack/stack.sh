# Local server stack on loopback: MariaDB (3306), FTP (2121), HTTP (address checker and
# update files). Sourced by ./dev. Every process is recorded in a pid file under .stack/
# and stopped through it, never by name.
STACK_ROOT="${STACK_ROOT:-$ROOT/.stack}"
STACK_PIDS="$STACK_ROOT/pids"
DB_PORT=3306
FTP_PORT=2121
HTTP_PORT="${REQORA_HTTP_PORT:-18080}"
DB_SOCKET="$STACK_ROOT/mysql/mysqld.sock"
PY=/usr/bin/python3

mysql_root() { mariadb --no-defaults -S "$DB_SOCKET" -uroot "$@"; }

pid_alive() {  # a zombie left by a stopped daemon does not count
  local pid="$1" state
  state=$(ps -o stat= -p "$pid" 2>/dev/null | tr -d ' ') || return 1
  [ -n "$state" ] && [[ "$state" != Z* ]]
}

own_pid() {  # pid of our process for a service, if it runs
  local f="$STACK_PIDS/$1.pid"
  [ -f "$f" ] || return 1
  local pid; pid=$(cat "$f")
  pid_alive "$pid" && echo "$pid"
}

port_owner() {  # "python3 (pid 123)"
  ss -ltnpH "sport = :$1" 2>/dev/null | grep -o 'users:(([^)]*' | head -n1 |
    sed -E 's/.*\("([^"]+)",pid=([0-9]+).*/\1 (pid \2)/'
}

check_port_free() {  # a port held by a foreign process is an error, never reused
  local port="$1" service="$2"
  if ss -ltnH "sport = :$port" 2>/dev/null | grep -q .; then
    echo "error: port $port needed by $service is taken by another process: $(port_owner "$port")" >&2
    return 1
  fi
}

wait_for() {  # wait_for SECONDS command...
  local limit=$(( $1 * 10 )); shift
  for ((i = 0; i < limit; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

db_up() {
  own_pid mariadb >/dev/null && return 0
  check_port_free $DB_PORT MariaDB || return 1
  local data="$STACK_ROOT/mysql/data"
  mkdir -p "$STACK_ROOT/mysql" "$STACK_PIDS"
  if [ ! -d "$data/mysql" ]; then
    rm -rf "$data"
    mariadb-install-db --no-defaults --user=root --datadir="$data" \
      --auth-root-authentication-method=normal --skip-test-db >"$STACK_ROOT/mysql/install.log" 2>&1
  fi
  # Temporary tables of big sorts go to a folder of the stack's own, not the shared /tmp.
  mkdir -p "$STACK_ROOT/mysql/tmp"
  setsid mariadbd --no-defaults --user=root --datadir="$data" --tmpdir="$STACK_ROOT/mysql/tmp" --bind-address=127.0.0.1 \
    --port=$DB_PORT --socket="$DB_SOCKET" --pid-file="$STACK_PIDS/mariadb.pid" \
    --log-error="$STACK_ROOT/mysql/error.log" --skip-name-resolve \
    --character-set-server=euckr --collation-server=euckr_korean_ci \
    --sql-mode=NO_ENGINE_SUBSTITUTION --max-connections=500 \
    --innodb-buffer-pool-size=256M --innodb-flush-log-at-trx-commit=2 \
    </dev/null >/dev/null 2>&1 &
  if ! wait_for 30 mariadb-admin --no-defaults -S "$DB_SOCKET" -uroot ping; then
    echo "error: MariaDB did not start; see $STACK_ROOT/mysql/error.log" >&2
    tail -n 20 "$STACK_ROOT/mysql/error.log" >&2 || true
    return 1
  fi
  mysql_root -e "CREATE DATABASE IF NOT EXISTS nv_inhouse DEFAULT CHARACTER SET euckr;
    CREATE USER IF NOT EXISTS 'nv_inhouse'@'%' IDENTIFIED BY 'pvtx4831';
    CREATE USER IF NOT EXISTS 'nv_inhouse'@'localhost' IDENTIFIED BY 'pvtx4831';
    GRANT ALL ON nv_inhouse.* TO 'nv_inhouse'@'%';
    GRANT ALL ON nv_inhouse.* TO 'nv_inhouse'@'localhost';
    GRANT PROCESS, CONNECTION ADMIN ON *.* TO 'nv_inhouse'@'%';
    FLUSH PRIVILEGES;"
}

db_load() {
  mysql_root --default-character-set=utf8mb4 nv_inhouse <"$ROOT/tests/fixtures/schema.sql"
  mysql_root --default-character-set=utf8mb4 nv_inhouse <"$ROOT/tests/fixtures/seed.sql"
}

ftp_up() {
  own_pid ftp >/dev/null && return 0
  check_port_free $FTP_PORT FTP || return 1
  mkdir -p "$STACK_ROOT/ftp/inhouse_downloads/issues_attachfiles" "$STACK_PIDS"
  setsid $PY "$ROOT/stack/ftp_server.py" --port $FTP_PORT --home "$STACK_ROOT/ftp" \
    </dev/null >"$STACK_ROOT/ftp.log" 2>&1 &
  echo $! >"$STACK_PIDS/ftp.pid"
  wait_for 10 bash -c "ss -ltnH 'sport = :$FTP_PORT' | grep -q ." || {
    echo "error: FTP server did not start; see $STACK_ROOT/ftp.log" >&2; return 1; }
}

http_up() {
  own_pid http >/dev/null && return 0
  check_port_free "$HTTP_PORT" HTTP || return 1
  mkdir -p "$STACK_ROOT/http/download" "$STACK_PIDS"
  [ -f "$STACK_ROOT/http/server_address.json" ] || cp "$ROOT/stack/server_address.json" "$STACK_ROOT/http/"
  setsid $PY "$ROOT/stack/http_server.py" --port "$HTTP_PORT" --root "$STACK_ROOT/http" \
    </dev/null >"$STACK_ROOT/http.log" 2>&1 &
  echo $! >"$STACK_PIDS/http.pid"
  wait_for 10 bash -c "ss -ltnH 'sport = :$HTTP_PORT' | grep -q ." || {
    echo "error: HTTP server did not start; see $STACK_ROOT/http.log" >&2; return 1; }
}

stop_service() {
  local name="$1" pid
  pid=$(own_pid "$name") || { rm -f "$STACK_PIDS/$name.pid"; return 0; }
  if [ "$name" = mariadb ]; then
    mariadb-admin --no-defaults -S "$DB_SOCKET" -uroot shutdown >/dev/null 2>&1 || kill "$pid"
  else
    kill "$pid" 2>/dev/null || true
  fi
  for ((i = 0; i < 100; i++)); do pid_alive "$pid" || break; sleep 0.1; done
  pid_alive "$pid" && kill -9 "$pid" 2>/dev/null
  rm -f "$STACK_PIDS/$name.pid"
}

stack_is_up() { own_pid mariadb >/dev/null && own_pid ftp >/dev/null && own_pid http >/dev/null; }

stack_up() {
  local started=$SECONDS
  db_up && ftp_up && http_up || { stack_down; return 1; }
  db_load
  echo "stack up in $((SECONDS - started)) s: MariaDB 127.0.0.1:$DB_PORT, FTP 127.0.0.1:$FTP_PORT, HTTP 127.0.0.1:$HTTP_PORT"
}

stack_reset() {
  stack_is_up || { stack_up; return; }
  db_load
  rm -rf "$STACK_ROOT/ftp/inhouse_downloads/issues_attachfiles"
  mkdir -p "$STACK_ROOT/ftp/inhouse_downloads/issues_attachfiles"
  cp "$ROOT/stack/server_address.json" "$STACK_ROOT/http/"
  : >"$STACK_ROOT/http/requests.log"
  echo "stack data reloaded"
}

stack_down() {
  stop_service http; stop_service ftp; stop_service mariadb
  echo "stack down"
}

stack_status() {
  local s
  for s in mariadb ftp http; do
    if p=$(own_pid $s); then echo "$s: running (pid $p)"; else echo "$s: stopped"; fi
  done
}
